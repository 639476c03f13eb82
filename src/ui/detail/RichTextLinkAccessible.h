#pragma once

#include <QAccessibleInterface>
#include <QPointer>

#include "LinkFinder.h"

class TRichEditText;

// One link of the detail text as a screen reader meets it: a link named by
// its drawn text, in the place it is drawn, focused while Tab has selected it,
// and pressed to open it as Enter or a double-click would. It stands for no
// object of its own (the text answers for the widget), and is dropped by
// TRichTextAccessible when the text changes.
class TRichTextLinkAccessible final : public QAccessibleInterface,
                                      public QAccessibleActionInterface {
public:
    // The link at the index among the text's DrawnLinks, as it is now.
    TRichTextLinkAccessible(TRichEditText* text, qsizetype index);

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString& actionName) override;
    QStringList keyBindingsForAction(const QString& actionName) const override;

private:
    QPointer<TRichEditText> Edit;
    qsizetype Index;
    TTextRange Range;
    QString Name;
};
