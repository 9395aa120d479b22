#include "disckit/publish_iso.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <cstdio>

namespace disckit {

namespace {

QString Tr(const char* text)
{
    return QCoreApplication::translate("DiscPublish", text);
}

} // namespace

QStringList XorrisoArguments(const QString& folder, const QString& image, const QString& volumeId)
{
    return { QStringLiteral("-as"), QStringLiteral("mkisofs"), QStringLiteral("-iso-level"), QStringLiteral("3"),
             QStringLiteral("-J"), QStringLiteral("-joliet-long"), QStringLiteral("-R"), QStringLiteral("-V"), volumeId,
             // Working folders of an interrupted publish: never part of a disc.
             QStringLiteral("-m"), QStringLiteral(".lumirra-lib-*"), QStringLiteral("-o"),
             QFileInfo(image).absoluteFilePath(), QFileInfo(folder).absoluteFilePath() };
}

int XorrisoPercent(const QString& line)
{
    static const QRegularExpression done(QStringLiteral(R"(([0-9]{1,3})(?:\.[0-9]+)?% done)"));
    const auto match = done.match(line);
    if (!match.hasMatch())
        return -1;
    return qBound(0, match.captured(1).toInt(), 100);
}

IsoOutcome BuildIso(const QString& folder, const QString& image, const QString& volumeId,
                    const std::function<void(int)>& progress, const std::function<bool()>& cancelled)
{
    const QString partial = QFileInfo(image).absoluteFilePath() + QStringLiteral(".partial");
    QFile::remove(partial);

    QProcess xorriso;
    xorriso.setProcessChannelMode(QProcess::MergedChannels);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));
    xorriso.setProcessEnvironment(environment);
    xorriso.start(QStringLiteral("xorriso"), XorrisoArguments(folder, partial, volumeId));
    if (!xorriso.waitForStarted()) {
        return { IsoOutcome::Status::Failed,
                 Tr("xorriso could not be started (%1). Install it to build disc images.").arg(xorriso.errorString()) };
    }
    QByteArray pending;
    QStringList tail; // the last lines, to explain a failure
    bool stopped = false;
    while (xorriso.state() != QProcess::NotRunning) {
        xorriso.waitForReadyRead(100);
        pending += xorriso.readAll();
        qsizetype end;
        while ((end = pending.indexOf('\n')) >= 0) {
            const QString line = QString::fromLocal8Bit(pending.left(end)).trimmed();
            pending.remove(0, end + 1);
            if (line.isEmpty())
                continue;
            tail.append(line);
            if (tail.size() > 5)
                tail.removeFirst();
            const int percent = XorrisoPercent(line);
            if (percent >= 0 && progress)
                progress(percent);
        }
        if (cancelled && cancelled()) {
            xorriso.kill();
            xorriso.waitForFinished();
            stopped = true;
            break;
        }
    }
    // What came after the last wait: the lines that explain a failure.
    pending += xorriso.readAll();
    for (const QByteArray& line : pending.split('\n')) {
        if (!line.trimmed().isEmpty())
            tail.append(QString::fromLocal8Bit(line).trimmed());
    }
    while (tail.size() > 5)
        tail.removeFirst();
    if (stopped) {
        QFile::remove(partial);
        return { IsoOutcome::Status::Cancelled, {} };
    }
    if (xorriso.exitStatus() != QProcess::NormalExit || xorriso.exitCode() != 0) {
        QFile::remove(partial);
        return { IsoOutcome::Status::Failed,
                 Tr("xorriso could not build the image \"%1\":\n%2").arg(image, tail.join(QLatin1Char('\n'))) };
    }
    // rename() replaces an existing image in one step; QFile::rename would refuse to.
    if (std::rename(QFile::encodeName(partial).constData(), QFile::encodeName(image).constData()) != 0) {
        QFile::remove(partial);
        return { IsoOutcome::Status::Failed, Tr("The image could not be saved as \"%1\".").arg(image) };
    }
    if (progress)
        progress(100);
    return { IsoOutcome::Status::Built, {} };
}

} // namespace disckit
