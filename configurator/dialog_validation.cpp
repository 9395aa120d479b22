#include "configurator/dialog_validation.h"

#include "common/text_codec.h"
#include "configurator/message_wording.h"
#include "platform/paths.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QToolTip>
#include <QValidator>
#include <algorithm>

namespace dialog_validation {

namespace {

// Characters of text outside the kind's set (none for Text).
std::size_t ForeignCount(const QString& text, EditKind kind)
{
    return ::ForeignCount(text.toStdString(), kind);
}

// Refuses an edit that makes the text longer than the limit or adds a character other than a digit. It compares
// with the text the edit held before the change, so text that is already over the limit can still be shortened.
class LimitValidator : public QValidator
{
public:
    // highest < 0: no limit on the number.
    LimitValidator(QLineEdit* edit, int maxLength, EditKind kind, int highest = -1)
        : QValidator(edit)
        , m_maxLength(maxLength)
        , m_kind(kind)
        , m_highest(highest)
        , m_previous(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_previous = text; });
    }

    State validate(QString& input, int&) const override
    {
        if (m_maxLength > 0 && input.size() > m_maxLength && input.size() > m_previous.size())
            return Invalid;
        if (ForeignCount(input, m_kind) > ForeignCount(m_previous, m_kind))
            return Invalid;
        if (m_highest >= 0 && OverHighest(input) && input.size() >= m_previous.size())
            return Invalid;
        return Acceptable;
    }

private:
    bool OverHighest(const QString& text) const
    {
        const std::optional<int> value = ::ParseInteger(text.toStdString());
        // Digits too many for an int are over any limit.
        return value ? *value > m_highest : ForeignCount(text, EditKind::Digits) == 0 && !text.isEmpty();
    }

    int m_maxLength;
    EditKind m_kind;
    int m_highest;
    QString m_previous;
};

// Refuses an edit that makes the written value longer than its line holds; the text before the change may be
// longer already (read from a file) and can still be shortened.
class WrittenLengthValidator : public QValidator
{
public:
    WrittenLengthValidator(QLineEdit* edit, std::size_t maxBytes)
        : QValidator(edit)
        , m_edit(edit)
        , m_maxBytes(maxBytes)
        , m_previous(edit->text())
    {
        connect(edit, &QLineEdit::textChanged, this, [this](const QString& text) { m_previous = text; });
    }

    State validate(QString& input, int&) const override
    {
        if (input.size() > m_previous.size() && WrittenLonger(input, m_maxBytes)) {
            ShowLengthTip(m_edit, m_maxBytes);
            return Invalid;
        }
        return Acceptable;
    }

private:
    QLineEdit* m_edit;
    std::size_t m_maxBytes;
    QString m_previous;
};

} // namespace

void LimitWrittenLength(QLineEdit* edit, std::size_t maxBytes)
{
    edit->setValidator(new WrittenLengthValidator(edit, maxBytes));
}

QString WrittenLengthMessage(std::size_t maxBytes)
{
    return QCoreApplication::translate("dialog_validation",
                                       "This text may be at most %1 characters long: the menu reads no more of one "
                                       "line of its file. A character that Windows-1251 does not have counts two or "
                                       "more.")
        .arg(qulonglong(maxBytes));
}

bool WrittenLonger(const QString& text, std::size_t maxBytes)
{
    // A character takes at most four bytes, so a text of no more than a quarter as many characters fits as it is.
    return std::size_t(text.size()) > maxBytes / 4 && text_codec::Encode(text).size() > maxBytes;
}

void ShowLengthTip(QWidget* widget, std::size_t maxBytes)
{
    QToolTip::showText(widget->mapToGlobal(QPoint(0, widget->height())), WrittenLengthMessage(maxBytes), widget);
}

void LimitEdit(QLineEdit* edit, int maxLength, EditKind kind)
{
    edit->setValidator(new LimitValidator(edit, maxLength, kind));
}

void LimitNumber(QLineEdit* edit, int highest)
{
    edit->setValidator(new LimitValidator(edit, 0, EditKind::Digits, highest));
}

void ReserveWidth(QLineEdit* edit, const QString& widest)
{
    // As QLineEdit sizes itself, with the text in place of its default seventeen x's.
    constexpr int kTextMargin = 2; // Qt's own room on each side of the text
    const QFontMetrics metrics(edit->font());
    const QMargins margins = edit->textMargins();
    const QSize text(metrics.horizontalAdvance(widest) + 2 * kTextMargin + margins.left() + margins.right(),
                     metrics.height() + margins.top() + margins.bottom());
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    const int width = edit->style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, edit).width();
    edit->setMinimumWidth(std::max(edit->minimumWidth(), width));
    edit->setMaximumWidth(std::max(edit->maximumWidth(), edit->minimumWidth()));
}

void ShowText(QLineEdit* edit, const QString& text)
{
    // A line edit runs its validator on text set from code too and, when that text is refused, stops undoing
    // refused keystrokes until its text is valid again; setting the text with the validator detached avoids that.
    const QValidator* validator = edit->validator();
    edit->setValidator(nullptr);
    edit->setText(text);
    edit->setValidator(validator);
}

std::optional<ProjectFile> ChooseProjectFile(platform::Prompts& prompts, QWidget* dialog, const QString& projectPath,
                                             const std::optional<Message>& refusal)
{
    if (refusal) {
        message_wording::Show(prompts, dialog, *refusal);
        return std::nullopt;
    }
    const QString folder = platform::paths::ToNative(projectPath);
    const QString file = prompts.OpenFile(dialog, QCoreApplication::translate("dialog_validation", "Open"), folder,
                                          QCoreApplication::translate("dialog_validation", "All files (*)"));
    if (file.isEmpty())
        return std::nullopt;
    const QString stored = platform::paths::StoredRelative(folder, file);
    if (stored.isEmpty()) {
        // The shell finds every file relative to its own folder, so a file elsewhere cannot be used.
        message_wording::Show(prompts, dialog,
                              { MessageCode::FileOutsideProject, { file.toStdString(), folder.toStdString() } });
        return std::nullopt;
    }
    return ProjectFile{ file, stored };
}

} // namespace dialog_validation
