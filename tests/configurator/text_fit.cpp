/*
 * Finds controls whose text is too big for the place where it is drawn. Cuts walks a widget tree
 * and hands each visible control to the check for its kind. That check measures the text with the
 * control's own font, gets the free room from the label's geometry, the icon button or the widget
 * style, and passes both sizes to CheckFits. Whatever does not fit becomes one line of text in a
 * shared list, so an empty result means no checked control is cut.
 */
#include "text_fit.h"

#include "configurator/CIconButton.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOption>
#include <QTextDocument>

namespace text_fit {

namespace {

// A line edit keeps this much room on each side of its text (Qt's own horizontal margin).
constexpr int kLineEditMargin = 2;
// Room a group box title needs beyond its text, at the least: the frame's corner on each side.
constexpr int kGroupTitleMargin = 4;

// The class name comes first, then the object name and the controlId property where the control
// has them, so a control with neither is still reported by class. A label could read: QLabel title
// (12): "Name" needs 80 x 14, has 60 x 14.
QString Describe(const QWidget* control, const QString& text, QSize needed, QSize room)
{
    const QVariant id = control->property("controlId");
    QString name = QString::fromLatin1(control->metaObject()->className());
    if (!control->objectName().isEmpty())
        name += QLatin1Char(' ') + control->objectName();
    if (id.isValid())
        name += QStringLiteral(" (%1)").arg(id.toInt());
    return QStringLiteral("%1: \"%2\" needs %3 x %4, has %5 x %6")
        .arg(name, text)
        .arg(needed.width())
        .arg(needed.height())
        .arg(room.width())
        .arg(room.height());
}

// The size text takes on one or more lines, "&" of a mnemonic left out.
QSize TextSize(const QFontMetrics& metrics, const QString& text)
{
    return metrics.size(Qt::TextShowMnemonic, text);
}

// Too much in either direction is a cut, and an exact fit is not: 60 wide in 60 passes, 61 is
// reported. A needed height of 0 leaves only the width to be tested.
void CheckFits(QStringList& cuts, const QWidget* control, const QString& text, QSize needed, QSize room)
{
    if (needed.width() > room.width() || needed.height() > room.height())
        cuts << Describe(control, text, needed, room);
}

void CheckLabel(QStringList& cuts, const QLabel* label)
{
    const QString text = label->text();
    // Font metrics would count the tags of rich text as characters, so text that looks like markup
    // is skipped unless the label is set to show it as plain text.
    if (text.isEmpty() || (label->textFormat() != Qt::PlainText && Qt::mightBeRichText(text)))
        return;
    const QFontMetrics metrics(label->font());
    QRect room = label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
    // A negative indent means Qt picks one: half the width of an "x" if the label has a frame,
    // otherwise none. With an "x" 7 pixels wide that is 3.
    const int indent = label->indent() >= 0 ? label->indent()
        : label->frameWidth() > 0           ? metrics.horizontalAdvance(QLatin1Char('x')) / 2
                                            : 0;
    room.setWidth(room.width() - indent);
    if (!label->wordWrap()) {
        CheckFits(cuts, label, text, TextSize(metrics, text), room.size());
        return;
    }
    // Wrapped: the lines must fit the height, and no word may be wider than the label.
    const QRect lines
        = metrics.boundingRect(QRect(0, 0, room.width(), 1 << 20), int(label->alignment()) | Qt::TextWordWrap, text);
    // The needed width is the room's own, so only the height can fail here: three lines of 14 need
    // 42 and are reported in a label 30 high. The tall measuring rectangle keeps the label's
    // height out of the count.
    CheckFits(cuts, label, text, QSize(room.width(), lines.height()), room.size());
    // Wrapping breaks between words, so a long word can stick out although the height fits. Each
    // such word gets its own entry.
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        CheckFits(cuts, label, word, QSize(metrics.horizontalAdvance(word), 0), room.size());
}

void CheckPushButton(QStringList& cuts, const QPushButton* button)
{
    const QString text = button->text();
    if (text.isEmpty())
        return;
    const QFontMetrics metrics(button->font());
    // This button says itself where its caption goes, so the style's contents rectangle does not
    // apply.
    if (const auto* icon = qobject_cast<const CIconButton*>(button)) {
        CheckFits(cuts, button, text, TextSize(metrics, text), icon->CaptionRect().size());
        return;
    }
    // The button's own initStyleOption is protected, so the state a style may use to place the
    // contents is copied by hand.
    QStyleOptionButton option;
    option.initFrom(button);
    option.rect = button->rect();
    option.text = text;
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    if (button->isDefault())
        option.features |= QStyleOptionButton::DefaultButton;
    if (button->autoDefault())
        option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isFlat())
        option.features |= QStyleOptionButton::Flat;
    const QRect room = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
    QSize needed = TextSize(metrics, text);
    // The icon shares the contents rectangle with the text: a text of 50 with an icon of 16 needs
    // 50 + 16 + 4 = 70. Only the width grows, so a tall icon is not reported.
    if (!option.icon.isNull())
        needed.rwidth() += option.iconSize.width() + 4;
    CheckFits(cuts, button, text, needed, room.size());
}

// The contents argument must match the kind of box, as it selects the area the style leaves for
// text beside the indicator.
void CheckToggle(QStringList& cuts, const QAbstractButton* box, QStyle::SubElement contents)
{
    const QString text = box->text();
    if (text.isEmpty())
        return;
    QStyleOptionButton option;
    option.initFrom(box);
    option.rect = box->rect();
    option.text = text;
    const QRect room = box->style()->subElementRect(contents, &option, box);
    CheckFits(cuts, box, text, TextSize(QFontMetrics(box->font()), text), room.size());
}

void CheckGroupBox(QStringList& cuts, const QGroupBox* group)
{
    const QString title = group->title();
    if (title.isEmpty())
        return;
    const QFontMetrics metrics(group->font());
    QSize needed = TextSize(metrics, title);
    needed.rwidth() += 2 * kGroupTitleMargin;
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.rect = group->rect();
    option.text = title;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    option.textAlignment = group->alignment();
    // Only the width can fail: a label starting at 9 with a title of 80 needs 9 + 80 + 2 * 4 = 97
    // of the group's width, while the height given as room is never below the height needed.
    const QRect label = group->style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    // The label starts where the style puts it; the title must end inside the box.
    CheckFits(cuts, group, title, QSize(label.left() + needed.width(), needed.height()),
              QSize(group->width(), std::max(label.height(), needed.height())));
}

void CheckLineEdit(QStringList& cuts, const QLineEdit* edit)
{
    const QString text = edit->text();
    // In the other echo modes the field does not simply show its text, so the text's width would
    // say nothing about a cut.
    if (text.isEmpty() || edit->echoMode() != QLineEdit::Normal)
        return;
    QStyleOptionFrame option;
    option.initFrom(edit);
    option.rect = edit->rect();
    option.lineWidth = edit->hasFrame() ? edit->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, edit) : 0;
    option.midLineWidth = 0;
    option.state |= QStyle::State_Sunken;
    QRect room = edit->style()->subElementRect(QStyle::SE_LineEditContents, &option, edit);
    room = room.marginsRemoved(edit->textMargins());
    // Contents 100 wide with no text margins leave 96 for the text.
    room.adjust(kLineEditMargin, 0, -kLineEditMargin, 0);
    const QFontMetrics metrics(edit->font());
    CheckFits(cuts, edit, text, QSize(metrics.horizontalAdvance(text), metrics.height()), room.size());
}

// Tests the current item only; longer entries in the list are not measured.
void CheckComboBox(QStringList& cuts, const QComboBox* combo)
{
    const QString text = combo->currentText();
    if (text.isEmpty() || combo->isEditable()) // an editable box's text is its line edit's
        return;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.rect = combo->rect();
    option.currentText = text;
    option.editable = false;
    const QRect room
        = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    CheckFits(cuts, combo, text, QSize(metrics.horizontalAdvance(text), metrics.height()), room.size());
}

} // namespace

// Sizes are read as they stand, so the layout must be done before the call.
QStringList Cuts(QWidget* root)
{
    QStringList cuts;
    QList<QWidget*> controls = root->findChildren<QWidget*>();
    controls.prepend(root);
    for (QWidget* control : controls) {
        // Visibility is judged relative to root, so a dialog not yet shown can be checked, while
        // controls on a hidden page are passed over. Root itself is exempt, since it may be hidden
        // until shown.
        if (!control->isVisibleTo(root) && control != root)
            continue;
        if (control->window() != root->window())
            continue; // a window of its own
        // The first matching type wins, and other widgets are ignored. The line edit inside an
        // editable combo box is a child widget, so it gets here by itself.
        if (auto* label = qobject_cast<QLabel*>(control))
            CheckLabel(cuts, label);
        else if (auto* button = qobject_cast<QPushButton*>(control))
            CheckPushButton(cuts, button);
        else if (auto* box = qobject_cast<QCheckBox*>(control))
            CheckToggle(cuts, box, QStyle::SE_CheckBoxContents);
        else if (auto* radio = qobject_cast<QRadioButton*>(control))
            CheckToggle(cuts, radio, QStyle::SE_RadioButtonContents);
        else if (auto* group = qobject_cast<QGroupBox*>(control))
            CheckGroupBox(cuts, group);
        else if (auto* edit = qobject_cast<QLineEdit*>(control))
            CheckLineEdit(cuts, edit);
        else if (auto* combo = qobject_cast<QComboBox*>(control))
            CheckComboBox(cuts, combo);
    }
    return cuts;
}

} // namespace text_fit
