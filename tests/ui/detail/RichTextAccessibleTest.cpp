/*
 * Tests what TRichEditText exposes to Qt accessibility. Each link in the shown text becomes a Link
 * child with a screen rectangle bounded by caret positions, and its press action emits UrlOpened
 * or UserOpened. The text interface reports the text as drawn, along with the caret, selections,
 * line boundaries, character rectangles, run attributes and scrolling. The children are rebuilt
 * when SetText changes the text, and the ids of the replaced children leave the registry. A
 * navigation fixture drives Tab, Backtab and arrow keys to check which link child reports focus,
 * and that focus returns to the text itself.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>

#include "NavigationFixture.h"
#include "RichEditText.h"
#include "StatusListView.h"

namespace {

// The tests compare the result by pointer with a link's parent and with focusChild, so they depend
// on Qt handing back the same cached interface for the same widget.
QAccessibleInterface* Face(TRichEditText* text) {
    return QAccessible::queryAccessibleInterface(text);
}

// Where the caret would stand at the position, on the screen.
QPoint CaretPoint(const TRichEditText& text, int position) {
    // A separate cursor leaves the widget's own caret and selection untouched. cursorRect answers
    // in viewport coordinates, hence the mapping from the viewport and not from the widget.
    QTextCursor at(text.document());
    at.setPosition(position);
    return text.viewport()->mapToGlobal(text.cursorRect(at).center());
}

class RichTextAccessibleTest : public testing::Test {
protected:
    // The widget must be shown and exposed before any rectangle is measured or any key is sent;
    // until then the layout has nothing to report.
    void SetUp() override {
        Text.resize(400, 100);
        Text.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&Text));
    }

    TRichEditText Text;
};

TEST_F(RichTextAccessibleTest, EachLinkIsAChildThatOpensAsADoubleClickWould) {
    const QString shown = QStringLiteral("見て http://a.jp/x と @taro です");
    Text.SetText(shown);
    QAccessibleInterface* face = Face(&Text);
    ASSERT_EQ(QAccessible::EditableText, face->role());
    const QAccessible::State state = face->state();
    EXPECT_TRUE(state.readOnly && state.multiLine && state.selectableText && state.focusable);
    // Only the two links count as children; the plain runs around them add none.
    ASSERT_EQ(2, face->childCount());

    QSignalSpy urls(&Text, &TRichEditText::UrlOpened);
    QSignalSpy users(&Text, &TRichEditText::UserOpened);
    // The widget's rectangle in global coordinates, because link->rect() is reported in screen
    // coordinates.
    const QRect widget(Text.mapToGlobal(QPoint()), Text.size());
    const QString names[] = {QStringLiteral("http://a.jp/x"), QStringLiteral("taro")};
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* link = face->child(i);
        SCOPED_TRACE(names[i].toStdString());
        ASSERT_NE(nullptr, link);
        EXPECT_EQ(QAccessible::Link, link->role());
        EXPECT_EQ(names[i], link->text(QAccessible::Name));
        EXPECT_EQ(face, link->parent());
        EXPECT_EQ(i, face->indexOfChild(link));
        EXPECT_TRUE(link->state().focusable);
        EXPECT_FALSE(link->state().focused);
        // From the caret before its first character to the caret after its last.
        const int start = int(shown.indexOf(names[i]));
        const QRect rect = link->rect();
        EXPECT_TRUE(widget.contains(rect));
        EXPECT_NEAR(CaretPoint(Text, start).x(), rect.left(), 1);
        // QRect::right() is left + width - 1, hence the + 1 when comparing with the caret after
        // the last character.
        EXPECT_NEAR(CaretPoint(Text, start + int(names[i].size())).x(), rect.right() + 1, 1);
        // The caret one character in must fall inside, which rules out an empty rectangle placed
        // at the right edges.
        EXPECT_TRUE(rect.contains(CaretPoint(Text, start + 1)));
        EXPECT_EQ(link, face->childAt(rect.center().x(), rect.center().y()));
        ASSERT_NE(nullptr, link->actionInterface());
        EXPECT_EQ(QStringList{QAccessibleActionInterface::pressAction()},
                  link->actionInterface()->actionNames());
        // Each link is pressed in turn. The spies are checked after the loop, so every press must
        // emit exactly one signal, and only its own kind.
        link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }
    EXPECT_EQ(QVariantList{QStringLiteral("http://a.jp/x")}, urls.value(0));
    EXPECT_EQ(QVariantList{QStringLiteral("taro")}, users.value(0));
    EXPECT_EQ(1, urls.size());
    EXPECT_EQ(1, users.size());
}

TEST_F(RichTextAccessibleTest, TheChildrenFollowTheText) {
    Text.SetText(QStringLiteral("@hanako: http://a.jp/"));
    QAccessibleInterface* face = Face(&Text);
    ASSERT_EQ(2, face->childCount());
    // Ids of the first two children, checked at the end to show that replacing the text
    // unregistered them.
    const QAccessible::Id old[] = {QAccessible::uniqueId(face->child(0)),
                                   QAccessible::uniqueId(face->child(1))};
    const struct {
        QString Text;
        QStringList Links;
    } texts[] = {
        {QStringLiteral("@taro だけ"), {QStringLiteral("taro")}},
        // The same places, another name.
        {QStringLiteral("@jiro だけ"), {QStringLiteral("jiro")}},
        {QStringLiteral("リンクなし"), {}},
        {QStringLiteral("http://b.jp/ と @a と @b"),
         {QStringLiteral("http://b.jp/"), QStringLiteral("a"), QStringLiteral("b")}},
    };
    // The cases run in order on the same widget, so each one starts from the children the previous
    // one left: two to one, one to one, one to none, none to three.
    for (const auto& text : texts) {
        SCOPED_TRACE(text.Text.toStdString());
        Text.SetText(text.Text);
        QStringList names;
        // childCount and child are asked again after every SetText, and indexOfChild must give
        // back each index.
        for (int i = 0; i < face->childCount(); ++i) {
            EXPECT_EQ(i, face->indexOfChild(face->child(i)));
            names << face->child(i)->text(QAccessible::Name);
        }
        EXPECT_EQ(text.Links, names);
    }
    // The first links are gone from the registry, not only from the list.
    for (const QAccessible::Id id : old)
        EXPECT_EQ(nullptr, QAccessible::accessibleInterface(id));
    // A new palette draws the links again, and leaves the children as they are.
    const QAccessible::Id first = QAccessible::uniqueId(face->child(0));
    // A palette change redraws the link colours, but the first child's id must survive, so
    // restyling does not rebuild the children.
    QPalette dark = Text.palette();
    dark.setColor(QPalette::Base, Qt::black);
    Text.setPalette(dark);
    EXPECT_EQ(first, QAccessible::uniqueId(face->child(0)));
}

TEST_F(RichTextAccessibleTest, TheTextReadsAsDrawnWithItsCaretSelectionAndLines) {
    // The narrow width makes the text wrap onto several lines, which the line checks below need.
    Text.resize(120, 200);
    // The DoCoMo sun is drawn as the standard one; the text wraps.
    Text.SetText(QStringLiteral("\uE63E晴れ @taro abc def ghi jkl mno pqr stu vwx"));
    QAccessibleTextInterface* text = Face(&Text)->textInterface();
    ASSERT_NE(nullptr, text);
    // Both suns are a single UTF-16 unit, so offsets agree between the set text and the drawn
    // text: @ at 4 and "taro" from 5 to 9.
    const QString drawn = QStringLiteral("☀晴れ @taro abc def ghi jkl mno pqr stu vwx");
    ASSERT_EQ(drawn.size(), text->characterCount());
    EXPECT_EQ(drawn, text->text(0, text->characterCount()));
    EXPECT_EQ(QStringLiteral("taro"), text->text(5, 9));

    // The caret and a Shift selection as the keys make them, and back.
    QTest::keyClick(&Text, Qt::Key_Right);
    // From offset 0, two Right presses leave the caret after 晴, at offset 2.
    QTest::keyClick(&Text, Qt::Key_Right);
    EXPECT_EQ(2, text->cursorPosition());
    QTest::keyClick(&Text, Qt::Key_End, Qt::ShiftModifier);
    int start = -1;
    int end = -1;
    ASSERT_EQ(1, text->selectionCount());
    text->selection(0, &start, &end);
    // To the end of the line drawn, where the line read ends too.
    int lineStart = -1;
    int lineEnd = -1;
    text->textAtOffset(2, QAccessible::LineBoundary, &lineStart, &lineEnd);
    EXPECT_EQ(std::pair(2, lineEnd), std::pair(start, end));
    EXPECT_EQ(0, lineStart);
    // Selecting the mention's run through the accessible interface must move the widget's own
    // cursor and make link 0 the selected link.
    text->setSelection(0, 5, 9);
    EXPECT_EQ(QStringLiteral("taro"), Text.textCursor().selectedText());
    EXPECT_EQ(0, Text.SelectedLink());
    // Removing the selection collapses it to its end, which leaves the caret at 9.
    text->removeSelection(0);
    EXPECT_EQ(0, text->selectionCount());
    EXPECT_EQ(9, text->cursorPosition());
    text->setCursorPosition(3);
    EXPECT_EQ(3, Text.textCursor().position());

    // Line by line down and back up, each line as the layout drew it.
    const int drawnLines = Text.document()->begin().layout()->lineCount();
    ASSERT_GT(drawnLines, 2) << "the text should wrap";
    QList<std::pair<int, int>> down;
    text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
    // textAfterOffset reports -1 past the last line, which ends the loop. Each line must start at
    // or after the end of the previous one, so lines neither overlap nor repeat.
    while (start >= 0) {
        EXPECT_EQ(drawn.mid(start, end - start), text->text(start, end));
        EXPECT_TRUE(down.isEmpty() || start >= down.last().second);
        down << std::pair(start, end);
        text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
    }
    EXPECT_EQ(drawnLines, down.size());
    EXPECT_EQ(0, down.first().first);
    EXPECT_EQ(drawn.size(), down.last().second);
    // Walking back from the last line with textBeforeOffset must rebuild the same list, so both
    // directions agree.
    QList<std::pair<int, int>> up{down.last()};
    for (start = down.last().first; start >= 0;) {
        text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end);
        if (start >= 0)
            up.prepend(std::pair(start, end));
    }
    EXPECT_EQ(down, up);

    // Each character where it is drawn, and found again there.
    const QRect widget(Text.mapToGlobal(QPoint()), Text.size());
    for (int i = 0; i < text->characterCount(); ++i) {
        const QRect rect = text->characterRect(i);
        EXPECT_TRUE(widget.contains(rect)) << i;
        EXPECT_EQ(i, text->offsetAtPoint(rect.center())) << i;
    }
    // A point outside the widget maps to no offset.
    EXPECT_EQ(-1, text->offsetAtPoint(widget.bottomRight() + QPoint(5, 5)));

    // The link's run is underlined navy; the text before it is not.
    const QString link = text->attributes(7, &start, &end);
    EXPECT_EQ(std::pair(5, 9), std::pair(start, end));
    EXPECT_TRUE(link.contains(QStringLiteral("text-underline-style:solid;"))) << link.toStdString();
    EXPECT_TRUE(link.contains(QStringLiteral("color:rgb(0,0,128);"))) << link.toStdString();
    // Offset 2 lies before the link; its plain run only has to contain it.
    const QString plain = text->attributes(2, &start, &end);
    EXPECT_FALSE(plain.contains(QStringLiteral("underline"))) << plain.toStdString();
    EXPECT_LE(start, 2);
    EXPECT_GT(end, 2);

    // Too low for its lines, the text scrolls to show what a reader asks for.
    Text.resize(120, 30);
    const int last = text->characterCount() - 1;
    const QRect viewport(Text.viewport()->mapToGlobal(QPoint()), Text.viewport()->size());
    for (const int i : {last, 0}) {
        text->scrollToSubstring(i, i + 1);
        EXPECT_TRUE(viewport.contains(text->characterRect(i))) << i;
    }
    // Seen again only after scrolling, the last character is out of view, so the earlier checks
    // passed by scrolling and not because everything fit.
    EXPECT_FALSE(viewport.contains(text->characterRect(last)));
}

class RichTextFocusTest : public TNavigationFixture {};

TEST_F(RichTextFocusTest, TheLinkTabSelectedHasTheFocus) {
    OpenWithRows();
    auto* text = Main().findChild<TRichEditText*>(QStringLiteral("RichEditText"));
    // Pins the status the window shows, with one mention and one URL, so the two children below
    // are known.
    ASSERT_EQ(QStringLiteral("@hanako: おはよう http://example.jp/a, b"), text->toPlainText());
    QAccessibleInterface* face = Face(text);
    ASSERT_EQ(2, face->childCount());
    text->setFocus(Qt::TabFocusReason);
    // Home puts the caret at the start, so the first Tab reaches link 0.
    QTest::keyClick(text, Qt::Key_Home);

    const struct {
        Qt::Key Key;
        Qt::KeyboardModifiers Modifiers;
        int Focused; // the link focused afterwards; -1 for the text itself
    } steps[] = {
        {Qt::Key_Tab, Qt::NoModifier, 0},
        {Qt::Key_Tab, Qt::NoModifier, 1},
        {Qt::Key_Backtab, Qt::ShiftModifier, 0},
        // The caret leaving the link gives the focus back to the text.
        {Qt::Key_Right, Qt::NoModifier, -1},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(QKeySequence(step.Key).toString().toStdString());
        QTest::keyClick(text, step.Key, step.Modifiers);
        for (int i = 0; i < face->childCount(); ++i)
            EXPECT_EQ(i == step.Focused, face->child(i)->state().focused) << i;
        // With no link focused, focusChild must return the text's own interface.
        EXPECT_EQ(step.Focused < 0 ? face : face->child(step.Focused), face->focusChild());
    }
    // Selected but without the focus, a link is not focused.
    QTest::keyClick(text, Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_TRUE(face->child(0)->state().focused);
    // Moving the focus to the timeline leaves link 0 selected in the widget, but it no longer
    // reports focus.
    Timeline()->setFocus();
    EXPECT_FALSE(face->child(0)->state().focused);
}

} // namespace
