#pragma once

#include <QAccessibleWidget>

#include "LinkFinder.h"

class TRichEditText;

// The detail text as a screen reader meets it: read-only text with its caret
// and selection, read from the document the widget draws, and each link a
// child of its own (TRichTextLinkAccessible) that the reader can list, focus
// and press. Qt's face for a text edit cannot be extended, and its AT-SPI
// bridge knows no hyperlinks, so the links are children with the role Link.
class TRichTextAccessible final : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TRichTextAccessible(TRichEditText* text);
    ~TRichTextAccessible() override;

    // Makes every TRichEditText answer with this face; once is enough.
    static void Install();

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    QAccessibleInterface* focusChild() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                             int* startOffset, int* endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                            int* startOffset, int* endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType, int* startOffset,
                         int* endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    TRichEditText* Edit() const;
    // A cursor on the document, its ends kept inside the text.
    QTextCursor Cursor(int anchor, int position) const;
    // The drawn line the cursor is on, as the screen shows it.
    QString LineOf(QTextCursor cursor, int* startOffset, int* endOffset) const;
    // The line above (up) or below the one holding the offset; none past the ends.
    QString NextLine(int offset, bool up, int* startOffset, int* endOffset) const;
    // Makes the children anew when the text or its links changed.
    void FollowLinks();
    void DropLinks();
    // Tells a screen reader that each child came or goes.
    void AnnounceLinks(QAccessible::Event type) const;

    QMetaObject::Connection TextChanged;
    // What the children were made for.
    QString LinkedText;
    QList<TTextRange> LinkedRanges;
    QList<QAccessible::Id> Links;
};
