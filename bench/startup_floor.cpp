// The toolkit's floor for the start-up benchmarks: a dialog showing one list and one line of text, the least a
// window of the shell or the configurator shows. It ends after its first frame through the same probe as the
// programs (LUMIRRA_EXIT_AFTER_FIRST_FRAME), so both are measured alike.

#include "common/widgets/first_frame_exit.h"

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    InstallFirstFrameExit();
    QDialog dialog;
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QListWidget(&dialog));
    layout->addWidget(new QLabel(QStringLiteral("Free tools for every day"), &dialog));
    dialog.resize(800, 560);
    dialog.show();
    return app.exec();
}
