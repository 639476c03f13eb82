/*
 * Describes one link of a TRichEditText to assistive technology, using the link's range and drawn
 * text as they were when the object was made. Edit is a QPointer, so once the widget is destroyed
 * isValid turns false, state reports invalid, and window and rect come back empty. Geometry, focus
 * and visibility are read live from the widget on each call. Pressing asks the widget to open the
 * link at the range's start.
 */
#include "RichTextLinkAccessible.h"

#include <QWidget>

#include "RichEditText.h"

// Range must be initialised before Name, which reads it; the members are declared in that order,
// so reordering them would break Name. index must lie within DrawnLinks.
TRichTextLinkAccessible::TRichTextLinkAccessible(TRichEditText* text, qsizetype index)
    : Edit(text), Index(index), Range(text->DrawnLinks().at(index)),
      Name(text->Text().mid(Range.Start, Range.Length)) {}

bool TRichTextLinkAccessible::isValid() const {
    return !Edit.isNull();
}

QObject* TRichTextLinkAccessible::object() const {
    return nullptr;
}

QWindow* TRichTextLinkAccessible::window() const {
    // The handle of the widget's top-level window.
    return Edit ? Edit->window()->windowHandle() : nullptr;
}

QAccessibleInterface* TRichTextLinkAccessible::childAt(int, int) const {
    return nullptr;
}

QAccessibleInterface* TRichTextLinkAccessible::parent() const {
    // Asks Qt for the widget's current interface rather than keeping a pointer to one.
    return QAccessible::queryAccessibleInterface(Edit);
}

QAccessibleInterface* TRichTextLinkAccessible::child(int) const {
    return nullptr;
}

int TRichTextLinkAccessible::childCount() const {
    return 0;
}

int TRichTextLinkAccessible::indexOfChild(const QAccessibleInterface*) const {
    return -1;
}

QString TRichTextLinkAccessible::text(QAccessible::Text t) const {
    return t == QAccessible::Name ? Name : QString();
}

void TRichTextLinkAccessible::setText(QAccessible::Text, const QString&) {}

QRect TRichTextLinkAccessible::rect() const {
    // Screen coordinates of the range captured at construction.
    return Edit ? Edit->ScreenRect(Range) : QRect();
}

QAccessible::Role TRichTextLinkAccessible::role() const {
    return QAccessible::Link;
}

QAccessible::State TRichTextLinkAccessible::state() const {
    QAccessible::State state;
    if (!Edit) {
        state.invalid = true;
        return state;
    }
    state.focusable = true;
    state.linked = true;
    // Compares the widget's selected link with Index, not with Range.
    state.focused = Edit->hasFocus() && Edit->SelectedLink() == Index;
    state.invisible = !Edit->isVisible();
    // The viewport's top-left mapped to the screen, plus its size, gives its global rectangle; a
    // link scrolled out of it counts as offscreen.
    const QRect viewport(Edit->viewport()->mapToGlobal(QPoint()), Edit->viewport()->size());
    state.offscreen = !viewport.intersects(rect());
    return state;
}

void* TRichTextLinkAccessible::interface_cast(QAccessible::InterfaceType type) {
    // The cast picks the action base's address, which differs from this under multiple
    // inheritance.
    return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                : nullptr;
}

QStringList TRichTextLinkAccessible::actionNames() const {
    return {pressAction()};
}

void TRichTextLinkAccessible::doAction(const QString& actionName) {
    // Opens by offset, so it opens whatever link the current text has at Range.Start.
    if (Edit && actionName == pressAction())
        Edit->OpenLinkAt(Range.Start);
}

QStringList TRichTextLinkAccessible::keyBindingsForAction(const QString&) const {
    return {};
}
