/*
 * Shows a status's stored text in a read-only QTextEdit, drawn through TDrawnText over several
 * lines, and maps each position between the drawn and the stored text. Links are found by
 * HighlightLinkRanges, UrlAtPosition and UserIdAtPosition in the stored text and placed with
 * DrawnPosition; hit tests and copies go back through SourcePosition and CopyText. HighlightLinks
 * reformats the whole document after each SetText and palette change. Tab walks DrawnLinks,
 * selects a link as the cursor's selection and tells TRichTextAccessible through AnnounceFocus,
 * while Enter and double-clicks turn a link into UrlOpened or UserOpened.
 */
#include "RichEditText.h"

#include <algorithm>

#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

#include "EmojiFace.h"
#include "RichTextAccessible.h"

namespace {

// Links are navy; on a dark background, where navy could not be read, they
// take the palette's link colour.
QTextCharFormat LinkFormat(const QPalette& palette) {
    QTextCharFormat format;
    // A Base lightness below 128 on Qt's 0–255 scale counts as dark: a base of lightness 30 takes
    // the palette's Link colour, and one of 240 takes navy.
    const bool dark = palette.color(QPalette::Base).lightness() < 128;
    format.setForeground(dark ? palette.color(QPalette::Link) : QColor(0x00, 0x00, 0x80));
    format.setFontUnderline(true);
    return format;
}

} // namespace

TRichEditText::TRichEditText(QWidget* parent) : QTextEdit(parent) {
    // Before anything asks a screen reader's question of the text.
    TRichTextAccessible::Install();
    setObjectName(QStringLiteral("RichEditText"));
    setReadOnly(true);
    setAcceptRichText(false);
    setFrameShape(QFrame::NoFrame);
    // A caret shows where the focus is, and Shift with the arrow keys selects.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    document()->setUndoRedoEnabled(false);
    viewport()->setMouseTracking(true);
    // Kept so the pointer can go back to the viewport's own cursor after it leaves a link.
    TextCursorShape = viewport()->cursor().shape();
    // Once the caret leaves the link Tab selected, the text has the focus again.
    connect(this, &QTextEdit::cursorPositionChanged, this, [this] {
        if (FocusedLink >= 0 && SelectedLink() != FocusedLink)
            AnnounceFocus(-1);
    });
}

void TRichEditText::SetText(const QString& text) {
    Shown = TDrawnText(text, TDrawnText::TLines::Several);
    // setPlainText drops every format, so the links and emoji must be formatted again right after
    // it.
    setPlainText(Shown.Text());
    HighlightLinks();
}

QString TRichEditText::Text() const {
    return document()->toRawText();
}

QString TRichEditText::SelectedCopyText() const {
    const QTextCursor selection = textCursor();
    return Shown.CopyText(selection.selectionStart(), selection.selectionEnd());
}

QMimeData* TRichEditText::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(SelectedCopyText());
    return data;
}

void TRichEditText::HighlightLinks() {
    QTextCursor cursor(document());
    cursor.beginEditBlock();
    cursor.select(QTextCursor::Document);
    // Clearing the whole document first removes the formats of links that the new text or palette
    // no longer has.
    cursor.setCharFormat(QTextCharFormat());
    const QTextCharFormat link = LinkFormat(palette());
    for (const TTextRange& range : HighlightLinkRanges(Shown.Source())) {
        // The ranges hold stored positions, so both ends go through DrawnPosition to make the
        // underline cover what is drawn.
        cursor.setPosition(int(Shown.DrawnPosition(range.Start)));
        cursor.setPosition(int(Shown.DrawnPosition(range.Start + range.Length)),
                           QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(link);
    }
    // Emoji formats are merged after the links, so where both set a property, the emoji's value
    // wins.
    for (const QTextLayout::FormatRange& emoji : EmojiFormats(Shown.Text())) {
        cursor.setPosition(emoji.start);
        cursor.setPosition(emoji.start + emoji.length, QTextCursor::KeepAnchor);
        cursor.mergeCharFormat(emoji.format);
    }
    cursor.endEditBlock();
    PlaceCaret(0);
}

qsizetype TRichEditText::PositionAt(QPoint point) const {
    const QTextDocument* doc = document();
    if (doc->isEmpty())
        return 0;
    // Viewport coordinates plus the scroll offsets give document coordinates, which hitTest and
    // the block rectangles use.
    const QPointF at(point.x() + horizontalScrollBar()->value(),
                     point.y() + verticalScrollBar()->value());
    const int hit = doc->documentLayout()->hitTest(at, Qt::FuzzyHit);
    // A hitTest miss gives -1, and the clamp turns it into the first block.
    const QTextBlock block = doc->findBlock(std::max(hit, 0));
    const QTextLayout* layout = block.layout();
    // A block with no laid-out lines counts as its first character.
    if (!layout || layout->lineCount() == 0)
        return block.position() + 1;
    const QPointF local = at - doc->documentLayout()->blockBoundingRect(block).topLeft();
    // The line under the point, or the nearest one above or below.
    QTextLine line = layout->lineAt(layout->lineCount() - 1);
    for (int i = 0; i < layout->lineCount(); ++i) {
        if (local.y() < layout->lineAt(i).rect().bottom()) {
            line = layout->lineAt(i);
            break;
        }
    }
    // Past the end of a line its last character is the nearest one.
    const int last = std::max(line.textStart(), line.textStart() + line.textLength() - 1);
    const int column =
        std::clamp(line.xToCursor(local.x(), QTextLine::CursorOnCharacter), line.textStart(), last);
    // Adding 1 makes positions 1-based, which leaves 0 for the empty text.
    return block.position() + column + 1;
}

qsizetype TRichEditText::SourcePositionAt(QPoint point) const {
    const qsizetype p = PositionAt(point);
    // The position goes back to 0-based for SourcePosition and then becomes 1-based again, while 0
    // stays 0.
    return p == 0 ? 0 : Shown.SourcePosition(p - 1) + 1;
}

TLinkHit TRichEditText::Drawn(TLinkHit hit) const {
    if (hit.Found())
        hit.Start = Shown.DrawnPosition(hit.Start);
    return hit;
}

TLinkHit TRichEditText::UrlAt(QPoint point) const {
    return Drawn(UrlAtPosition(Shown.Source(), SourcePositionAt(point)));
}

TLinkHit TRichEditText::UserIdAt(QPoint point) const {
    return Drawn(UserIdAtPosition(Shown.Source(), SourcePositionAt(point)));
}

QList<TTextRange> TRichEditText::DrawnLinks() const {
    QList<TTextRange> links;
    for (const TTextRange& range : HighlightLinkRanges(Shown.Source())) {
        const qsizetype start = Shown.DrawnPosition(range.Start);
        links.append({start, Shown.DrawnPosition(range.Start + range.Length) - start});
    }
    // The sort is by start and, at an equal start, longest first, so the pass below keeps the
    // outer of two ranges that begin together.
    std::sort(links.begin(), links.end(), [](const TTextRange& a, const TTextRange& b) {
        return a.Start != b.Start ? a.Start < b.Start : a.Length > b.Length;
    });
    QList<TTextRange> apart;
    for (const TTextRange& link : std::as_const(links)) {
        // A range starting before the last kept one ends is dropped; e.g. with Start 5 and Length
        // 20 kept, a mention at 12 goes, and the next link is taken only from 25.
        if (apart.isEmpty() || link.Start >= apart.last().Start + apart.last().Length)
            apart.append(link);
    }
    return apart;
}

qsizetype TRichEditText::SelectedLink() const {
    const QTextCursor cursor = textCursor();
    if (!cursor.hasSelection())
        return -1;
    // indexOf needs an exact start and length, so a selection one character short of a link finds
    // none.
    return DrawnLinks().indexOf(
        TTextRange{cursor.selectionStart(), cursor.selectionEnd() - cursor.selectionStart()});
}

QRect TRichEditText::ScreenRect(TTextRange range) const {
    // Layout coordinates are document ones, and subtracting the scroll offsets gives viewport ones
    // for mapToGlobal.
    const QPointF scrolled(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const qsizetype end = range.Start + range.Length;
    QRectF area;
    for (QTextBlock block = document()->findBlock(int(range.Start));
         block.isValid() && block.position() < end; block = block.next()) {
        // Asking for the block's place lays it out.
        const QPointF origin =
            document()->documentLayout()->blockBoundingRect(block).topLeft() - scrolled;
        const QTextLayout* layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QTextLine line = layout->lineAt(i);
            // The range is cut to each line's part, in block-relative positions, and lines it does
            // not touch give from >= to.
            const int from = std::max(int(range.Start) - block.position(), line.textStart());
            const int to =
                std::min(int(end) - block.position(), line.textStart() + line.textLength());
            if (from >= to)
                continue;
            const qreal left = line.cursorToX(from);
            const qreal right = line.cursorToX(to);
            // min and max keep the width positive where the end's x lies left of the start's.
            area |= QRectF(QPointF(std::min(left, right), line.y()),
                           QPointF(std::max(left, right), line.y() + line.height()))
                        .translated(origin);
        }
    }
    // An empty range, or one past the document, unites nothing and leaves area null.
    if (area.isNull())
        return {};
    const QRect drawn = area.toAlignedRect();
    return {viewport()->mapToGlobal(drawn.topLeft()), drawn.size()};
}

bool TRichEditText::focusNextPrevChild(bool next) {
    const QTextCursor cursor = textCursor();
    const qsizetype from = cursor.selectionStart();
    const QList<TTextRange> links = DrawnLinks();
    const TTextRange* target = nullptr;
    if (next) {
        // From a caret the link starting under it comes first.
        const auto after = [&](const TTextRange& link) {
            // From a selection, which is the link Tab chose last, only a later start counts;
            // otherwise Tab would stay on that link.
            return cursor.hasSelection() ? link.Start > from : link.Start >= from;
        };
        const auto it = std::find_if(links.cbegin(), links.cend(), after);
        target = it != links.cend() ? &*it : nullptr;
    } else {
        const auto it = std::find_if(links.crbegin(), links.crend(),
                                     [from](const TTextRange& link) { return link.Start < from; });
        target = it != links.crend() ? &*it : nullptr;
    }
    if (!target)
        return QTextEdit::focusNextPrevChild(next);
    // Told before the caret moves, so the move does not hand the focus back to the text.
    FocusedLink = target - links.constData();
    QTextCursor selection(document());
    selection.setPosition(int(target->Start));
    selection.setPosition(int(target->Start + target->Length), QTextCursor::KeepAnchor);
    // setTextCursor fires cursorPositionChanged, and SelectedLink already equals FocusedLink, so
    // the constructor's handler keeps the focus on the link.
    setTextCursor(selection);
    AnnounceFocus(FocusedLink);
    return true;
}

void TRichEditText::keyPressEvent(QKeyEvent* event) {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    // Only Enter with exactly one link selected is taken here; other keys, and an Enter that
    // OpenLinkAt cannot use, go to QTextEdit.
    if (const qsizetype link = enter ? SelectedLink() : -1;
        link >= 0 && OpenLinkAt(DrawnLinks().at(link).Start)) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

bool TRichEditText::OpenLinkAt(qsizetype drawnStart) {
    // The drawn start is 0-based, while the finders take 1-based stored positions, as
    // SourcePositionAt gives them.
    const qsizetype source = Shown.SourcePosition(drawnStart) + 1;
    if (const TLinkHit url = UrlAtPosition(Shown.Source(), source); url.Found()) {
        emit UrlOpened(url.Text);
        return true;
    }
    if (const TLinkHit user = UserIdAtPosition(Shown.Source(), source); user.Found()) {
        emit UserOpened(user.Text.mid(1));
        return true;
    }
    return false;
}

void TRichEditText::changeEvent(QEvent* event) {
    QTextEdit::changeEvent(event);
    // The link colour depends on the palette's Base lightness; redoing the formats also puts the
    // caret back at the start.
    if (event->type() == QEvent::PaletteChange)
        HighlightLinks();
}

void TRichEditText::mouseMoveEvent(QMouseEvent* event) {
    // The base handler runs first so that selecting by dragging keeps working, and the shape is
    // set only when it changes.
    QTextEdit::mouseMoveEvent(event);
    const QPoint point = event->position().toPoint();
    const bool overLink = UrlAt(point).Found() || UserIdAt(point).Found();
    const Qt::CursorShape shape = overLink ? Qt::PointingHandCursor : TextCursorShape;
    if (viewport()->cursor().shape() != shape)
        viewport()->setCursor(shape);
}

void TRichEditText::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QTextEdit::mouseDoubleClickEvent(event);
        return;
    }
    const QPoint point = event->position().toPoint();
    if (const TLinkHit url = UrlAt(point); url.Found()) {
        // A caret at the link's start replaces whatever selection the double-click would leave.
        PlaceCaret(url.Start);
        emit UrlOpened(url.Text);
    } else if (const TLinkHit user = UserIdAt(point); user.Found()) {
        PlaceCaret(user.Start + 1);
        emit UserOpened(user.Text.mid(1));
    } else {
        // Elsewhere the word a double-click selects gives way to a caret at its start.
        QTextEdit::mouseDoubleClickEvent(event);
        PlaceCaret(textCursor().selectionStart());
        return;
    }
    event->accept();
}

void TRichEditText::PlaceCaret(qsizetype position) {
    QTextCursor caret(document());
    caret.setPosition(int(position));
    setTextCursor(caret);
}

void TRichEditText::AnnounceFocus(qsizetype link) {
    FocusedLink = link;
    // FocusedLink is updated even without the focus or a screen reader, so the
    // cursorPositionChanged handler keeps comparing against the right link.
    if (!hasFocus() || !QAccessible::isActive())
        return;
    QAccessibleInterface* focus = QAccessible::queryAccessibleInterface(this);
    // Child indices equal DrawnLinks indices, because TRichTextAccessible builds one child per
    // drawn link, in order.
    if (focus && link >= 0)
        focus = focus->child(int(link));
    if (!focus)
        return;
    QAccessibleEvent event(focus, QAccessible::Focus);
    QAccessible::updateAccessibility(&event);
}
