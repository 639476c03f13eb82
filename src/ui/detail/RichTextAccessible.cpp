/*
 * Gives screen readers a view of TRichEditText: a factory, installed once, wraps each such widget
 * in TRichTextAccessible, which reports read-only multi-line text and serves Qt's text interface
 * from the widget's document and cursor. Each drawn link becomes a TRichTextLinkAccessible child,
 * registered by id and rebuilt with ObjectDestroyed and ObjectCreated events when textChanged
 * brings new text or link ranges. Offsets are 0-based document positions, so the widget's 1-based
 * PositionAt is shifted down, and line queries follow the layout's wrapped lines. Selection and
 * caret calls act on the widget's text cursor, which holds one selection at most.
 */
#include "RichTextAccessible.h"

#include <algorithm>
#include <utility>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>

#include "RichEditText.h"
#include "RichTextLinkAccessible.h"

namespace {

QAccessibleInterface* RichTextFace(const QString& className, QObject* object) {
    // Any other class gives null, so Qt goes on to its usual interfaces for it.
    if (className != QLatin1String(TRichEditText::staticMetaObject.className()))
        return nullptr;
    return new TRichTextAccessible(static_cast<TRichEditText*>(object));
}

// A run's look as "name:value;" pairs, the form Qt's AT-SPI bridge turns into
// text attributes. The bridge splits at ':' and ';' and needs a value for
// every name, so neither separator nor an empty value gets through.
QString RunAttributes(const QTextCharFormat& format, const QFont& base, const QColor& text) {
    // resolve fills the properties the run leaves unset from the document's default font, and a
    // format without a foreground brush means the palette's text colour.
    const QFont font = format.font().resolve(base);
    const QColor color =
        format.foreground().style() == Qt::NoBrush ? text : format.foreground().color();
    QStringList pairs;
    // A family "A:B" becomes "AB"; a family left empty is omitted, as is a pixel-sized font, whose
    // pointSize is -1.
    if (QString family = font.family().remove(u':').remove(u';'); !family.isEmpty())
        pairs << QStringLiteral("font-family:") + family;
    if (font.pointSize() > 0)
        pairs << QStringLiteral("font-size:%1pt").arg(font.pointSize());
    pairs << QStringLiteral("font-weight:") +
                 (font.bold() ? QStringLiteral("bold") : QStringLiteral("normal"));
    pairs << QStringLiteral("font-style:") +
                 (font.italic() ? QStringLiteral("italic") : QStringLiteral("normal"));
    if (font.underline())
        pairs << QStringLiteral("text-underline-style:solid")
              << QStringLiteral("text-underline-type:single");
    pairs << QStringLiteral("color:rgb(%1,%2,%3)")
                 .arg(color.red())
                 .arg(color.green())
                 .arg(color.blue());
    // Every pair, the last one included, ends in ';', e.g.
    // "...font-style:normal;color:rgb(0,0,128);".
    return pairs.join(u';') + u';';
}

} // namespace

TRichTextAccessible::TRichTextAccessible(TRichEditText* text)
    : QAccessibleWidget(text, QAccessible::EditableText) {
    // The lambda captures this, so the connection is kept and cut in the destructor.
    TextChanged = QObject::connect(text, &QTextEdit::textChanged, [this] { FollowLinks(); });
    FollowLinks();
}

TRichTextAccessible::~TRichTextAccessible() {
    QObject::disconnect(TextChanged);
    DropLinks();
}

void TRichTextAccessible::Install() {
    // A function-local static runs the lambda once, so however many widgets are built, the factory
    // is installed one time.
    static const bool installed = [] {
        QAccessible::installFactory(RichTextFace);
        return true;
    }();
    Q_UNUSED(installed);
}

TRichEditText* TRichTextAccessible::Edit() const {
    return static_cast<TRichEditText*>(widget());
}

void TRichTextAccessible::FollowLinks() {
    const QString text = Edit()->Text();
    const QList<TTextRange> ranges = Edit()->DrawnLinks();
    // Text and ranges that are both unchanged keep the children and their ids, so such a
    // textChanged sends no events.
    if (text == LinkedText && ranges == LinkedRanges)
        return;
    // Destroyed is sent while the old children are still registered, and Created after the new
    // ones are, so each event names a live interface.
    AnnounceLinks(QAccessible::ObjectDestroyed);
    DropLinks();
    LinkedText = text;
    LinkedRanges = ranges;
    for (qsizetype i = 0; i < ranges.size(); ++i)
        Links.append(
            QAccessible::registerAccessibleInterface(new TRichTextLinkAccessible(Edit(), i)));
    AnnounceLinks(QAccessible::ObjectCreated);
}

void TRichTextAccessible::DropLinks() {
    // By id: when the program ends, Qt may have deleted them already.
    for (const QAccessible::Id link : std::exchange(Links, {}))
        QAccessible::deleteAccessibleInterface(link);
}

void TRichTextAccessible::AnnounceLinks(QAccessible::Event type) const {
    if (!QAccessible::isActive())
        return;
    for (int i = 0; i < childCount(); ++i) {
        if (QAccessibleInterface* link = child(i)) {
            QAccessibleEvent event(link, type);
            QAccessible::updateAccessibility(&event);
        }
    }
}

QAccessible::State TRichTextAccessible::state() const {
    QAccessible::State state = QAccessibleWidget::state();
    // Whatever the base class reports, the widget is read-only, wraps its text and allows
    // selecting it.
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    return state;
}

QString TRichTextAccessible::text(QAccessible::Text t) const {
    if (t == QAccessible::Value)
        return Edit()->toPlainText();
    return QAccessibleWidget::text(t);
}

QAccessibleInterface* TRichTextAccessible::focusChild() const {
    // A link is focused only while the widget has the focus and its selection covers exactly that
    // link; otherwise the base class answers.
    const qsizetype link = Edit()->hasFocus() ? Edit()->SelectedLink() : -1;
    return link >= 0 ? child(int(link)) : QAccessibleWidget::focusChild();
}

QAccessibleInterface* TRichTextAccessible::child(int index) const {
    // Past the ends the id is 0, which names no interface.
    return QAccessible::accessibleInterface(Links.value(index));
}

int TRichTextAccessible::childCount() const {
    return int(Links.size());
}

int TRichTextAccessible::indexOfChild(const QAccessibleInterface* link) const {
    for (int i = 0; i < childCount(); ++i) {
        if (child(i) == link)
            return i;
    }
    return -1;
}

void* TRichTextAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(type);
}

QTextCursor TRichTextAccessible::Cursor(int anchor, int position) const {
    // Out-of-range offsets are clamped, so 5..999 on a 20-character text gives 5..20.
    const int last = characterCount();
    QTextCursor cursor(Edit()->document());
    cursor.setPosition(std::clamp(anchor, 0, last));
    cursor.setPosition(std::clamp(position, 0, last), QTextCursor::KeepAnchor);
    return cursor;
}

void TRichTextAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const {
    const QTextCursor cursor = Edit()->textCursor();
    // Only index 0 exists, and any other index or a missing selection reports 0..0.
    const bool selected = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = selected ? cursor.selectionStart() : 0;
    *endOffset = selected ? cursor.selectionEnd() : 0;
}

int TRichTextAccessible::selectionCount() const {
    return Edit()->textCursor().hasSelection() ? 1 : 0;
}

void TRichTextAccessible::addSelection(int startOffset, int endOffset) {
    // With at most one selection, adding one replaces the current one.
    setSelection(0, startOffset, endOffset);
}

void TRichTextAccessible::removeSelection(int selectionIndex) {
    if (selectionIndex != 0)
        return;
    QTextCursor cursor = Edit()->textCursor();
    cursor.clearSelection();
    Edit()->setTextCursor(cursor);
}

void TRichTextAccessible::setSelection(int selectionIndex, int startOffset, int endOffset) {
    if (selectionIndex == 0)
        Edit()->setTextCursor(Cursor(startOffset, endOffset));
}

int TRichTextAccessible::cursorPosition() const {
    return Edit()->textCursor().position();
}

void TRichTextAccessible::setCursorPosition(int position) {
    Edit()->setTextCursor(Cursor(position, position));
}

QString TRichTextAccessible::text(int startOffset, int endOffset) const {
    // selectedText marks paragraph ends with U+2029; turning them back into "\n" keeps offsets and
    // characters one to one.
    return Cursor(startOffset, endOffset)
        .selectedText()
        .replace(QChar(QChar::ParagraphSeparator), u'\n');
}

QString TRichTextAccessible::LineOf(QTextCursor cursor, int* startOffset, int* endOffset) const {
    cursor.movePosition(QTextCursor::StartOfLine);
    *startOffset = cursor.position();
    cursor.movePosition(QTextCursor::EndOfLine);
    *endOffset = cursor.position();
    return text(*startOffset, *endOffset);
}

QString TRichTextAccessible::NextLine(int offset, bool up, int* startOffset, int* endOffset) const {
    QTextCursor cursor = Cursor(offset, offset);
    // From a line's start, Up or Down lands on the neighbouring drawn line, and a failed move
    // means there is none, reported as -1..-1.
    cursor.movePosition(QTextCursor::StartOfLine);
    if (!cursor.movePosition(up ? QTextCursor::Up : QTextCursor::Down)) {
        *startOffset = *endOffset = -1;
        return {};
    }
    return LineOf(cursor, startOffset, endOffset);
}

// Lines are the lines drawn, wrapped at the widget's width, not the paragraphs
// the plain text holds; the other boundaries need no layout.
QString TRichTextAccessible::textBeforeOffset(int offset,
                                              QAccessible::TextBoundaryType boundaryType,
                                              int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset,
                                                          endOffset);
    return NextLine(offset, true, startOffset, endOffset);
}

QString TRichTextAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset,
                                                         endOffset);
    return NextLine(offset, false, startOffset, endOffset);
}

QString TRichTextAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                          int* startOffset, int* endOffset) const {
    if (boundaryType != QAccessible::LineBoundary)
        return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
    return LineOf(Cursor(offset, offset), startOffset, endOffset);
}

int TRichTextAccessible::characterCount() const {
    // The document always ends in one paragraph separator that offsets do not count, so the empty
    // text gives 0.
    return Edit()->document()->characterCount() - 1;
}

QRect TRichTextAccessible::characterRect(int offset) const {
    // ScreenRect returns null for a character with nothing drawn, such as the end of the text.
    return Edit()->ScreenRect({offset, 1});
}

int TRichTextAccessible::offsetAtPoint(const QPoint& point) const {
    const QPoint at = Edit()->viewport()->mapFromGlobal(point);
    // A point outside the visible viewport has no offset; otherwise PositionAt's 1-based result
    // becomes 0-based, and the empty text gives -1.
    if (!Edit()->viewport()->rect().contains(at))
        return -1;
    return int(Edit()->PositionAt(at)) - 1;
}

void TRichTextAccessible::scrollToSubstring(int startIndex, int endIndex) {
    const QRect area = Edit()->ScreenRect({startIndex, endIndex - startIndex});
    if (area.isNull())
        return;
    // The text wraps at the widget's width: only the vertical bar moves.
    QWidget* viewport = Edit()->viewport();
    // With a viewport 200 high and a range 20 high whose top is at 190, below is 10, and the bar
    // moves down by 10.
    const int top = viewport->mapFromGlobal(area.topLeft()).y();
    const int below = top + area.height() - viewport->height();
    QScrollBar* bar = Edit()->verticalScrollBar();
    // A range above the view or taller than it goes to the top, and one that only passes the
    // bottom is scrolled just until its bottom shows.
    if (top < 0 || area.height() > viewport->height())
        bar->setValue(bar->value() + top);
    else if (below > 0)
        bar->setValue(bar->value() + below);
}

QString TRichTextAccessible::attributes(int offset, int* startOffset, int* endOffset) const {
    // A paragraph's end, which no run holds, is a run of its own in the block's format.
    const QTextBlock block = Edit()->document()->findBlock(std::clamp(offset, 0, characterCount()));
    QTextCharFormat format = block.charFormat();
    *startOffset = offset;
    *endOffset = offset + 1;
    for (auto it = block.begin(); !it.atEnd(); ++it) {
        const QTextFragment run = it.fragment();
        // A run holds the offsets from its position up to, but not including, position plus
        // length, and the first run holding the offset gives the reported range.
        if (run.contains(offset)) {
            format = run.charFormat();
            *startOffset = run.position();
            *endOffset = run.position() + run.length();
            break;
        }
    }
    return RunAttributes(format, Edit()->document()->defaultFont(),
                         Edit()->palette().color(QPalette::Text));
}
