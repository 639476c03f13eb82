/*
 * Drives the preferences dialog through GoogleTest and QtTest the way a user would, then checks
 * both the widgets and the settings that ReadBack returns. Each test builds settings in a
 * temporary folder and opens a TFormPrefs filled from them. The dialog is given a recording
 * message box and a URL opener that only collects what it receives, so refusals and opened links
 * can be checked without showing anything. Popup menus and modal dialogs are handled by zero-delay
 * timers queued before the click that opens them, because that click does not return until they
 * close. The layout tests compare pixels grabbed from widgets and widget sizes against their size
 * hints.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <numeric>
#include <ostream>

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFontDatabase>
#include <QFontDialog>
#include <QFontInfo>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLayout>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyle>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "ChangedPrefs.h"
#include "ColorPickerButton.h"
#include "FormPrefs.h"
#include "LayoutCheck.h"
#include "MessageBoxes.h"
#include "QtConvert.h"
#include "QuorbelPrefs.h"
#include "TabOrderList.h"
#include "TestPaths.h"

// Readable failures for texts.
void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace {

// Records refusals in order: each Error call appends its title and text to Shown and shows
// nothing. Tests clear Shown between steps and compare what came since.
class TRecordingBoxes final : public TMessageBoxes {
public:
    struct TBox {
        QString Title;
        QString Text;
    };
    // The parent widget is ignored; only the title and text are kept.
    void Error(QWidget*, const QString& title, const QString& text) override {
        Shown.append({title, text});
    }
    QList<TBox> Shown;
};

// The main window's tabs as it arranges them: by TabIndex, ties in table order.
QList<TTabRow> WindowTabs(const TQuorbelPrefs& prefs) {
    // The first three captions are fixed. The numbered pickup and favourite-ID tabs take their
    // labels straight from prefs, so a stored label such as "注目(*)" reaches the dialog with its
    // mark still in it.
    std::array<QString, TabCount> captions{QStringLiteral("タイムライン"),
                                           QStringLiteral("メッセージ"), QStringLiteral("返信")};
    for (int i = 0; i < NumberedTabCount; ++i) {
        captions[TabPickupWord + i] = prefs.PickupLabel[i];
        captions[TabFavID + i] = prefs.FavIDLabel[i];
    }
    captions[TabSearch] = QStringLiteral("検索");
    // Table indices 0 to TabCount-1, reordered by TabIndex below. Because the sort is stable,
    // TabIndex values {1,0,1} give the order {1,0,2}: equal indices keep their table order.
    std::array<int, TabCount> order;
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return prefs.TabIndex[a] < prefs.TabIndex[b]; });
    QList<TTabRow> rows;
    for (int j : order)
        rows.append({TabSheetNames[j], captions[j], prefs.TabDisp[j]});
    return rows;
}

// The preview's text for a stored face: the face, a blank, the size and "Pt".
QString PreviewText(const QString& face, int size) {
    // For example, PreviewText("IPAゴシック", 12) gives "IPAゴシック 12Pt".
    return face + " " + QString::number(size) + "Pt";
}

// Every test starts with its own temporary folder, settings built from it and no dialog. Open must
// run before any helper that touches Form or Boxes.
class FormPrefsTest : public testing::Test {
protected:
    // Settings as a first start loads them: the message tab is never shown.
    TQuorbelPrefs Fresh() const {
        // Both the ini path and the data folder point inside Dir.
        TQuorbelPrefs prefs(Dir.filePath(QStringLiteral("quorbel.ini")),
                            Dir.filePath(QStringLiteral("quorbel")));
        prefs.TabDisp[TabMessage] = false;
        return prefs;
    }

    // Opens the dialog the way the preferences command does, with the sound
    // sets the build put beside the program.
    void Open(bool firstRunMode = false, const QString& programFolder = BuildPath(".")) {
        // The dialog is told about one sound folder under programFolder; passing an empty
        // temporary folder gives it no sets. Calling Open again destroys the previous dialog
        // through the unique_ptr.
        Form = std::make_unique<TFormPrefs>(QStringList{programFolder + QStringLiteral("/sound")},
                                            firstRunMode);
        // Boxes keeps a raw pointer while the dialog owns the recorder, so the pointer stays valid
        // only until the next Open replaces Form.
        auto boxes = std::make_unique<TRecordingBoxes>();
        Boxes = boxes.get();
        Form->SetMessageBoxes(std::move(boxes));
        // The opener only appends to Opened, so a link click can be checked without anything being
        // launched.
        Form->SetUrlOpener([this](const QUrl& url) { Opened.append(url); });
        // Fill receives the list font converted from ListFont and the tab rows in window order,
        // the same inputs the main window would pass.
        Form->Fill(Prefs, ToQFont(Prefs.ListFont), WindowTabs(Prefs));
        Form->show();
        // A fatal assertion in a void helper only returns from Open; the calling test keeps
        // running.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    }

    template <class W>
    W* Find(const QString& name) const {
        // A missing child records a non-fatal failure that names it, and null is still returned to
        // the caller.
        W* widget = Form->findChild<W*>(name);
        EXPECT_NE(widget, nullptr) << name.toStdString();
        return widget;
    }

    // The dialog's main pages; tabs nested inside a page, such as PageControlPickup, are separate
    // widgets.
    QTabWidget* Pages() const { return Find<QTabWidget>(QStringLiteral("PageControlPrefs")); }

    // A click on the page's tab, in the rows of tabs where there are rows.
    void GoToPage(QTabWidget* pages, const QString& caption) {
        // Only a direct child named "TabRows" counts. A nested page control therefore goes through
        // its own tab bar unless it has rows of its own.
        if (auto* rows =
                pages->findChild<QWidget*>(QStringLiteral("TabRows"), Qt::FindDirectChildrenOnly)) {
            for (QAbstractButton* tab : rows->findChildren<QAbstractButton*>()) {
                if (tab->text() == caption)
                    QTest::mouseClick(tab, Qt::LeftButton);
            }
        } else {
            // Without rows, the tab bar is clicked at the centre of the rectangle of the tab whose
            // caption matches.
            QTabBar* bar = pages->tabBar();
            for (int k = 0; k < bar->count(); ++k) {
                if (bar->tabText(k) == caption)
                    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(k).center());
            }
        }
        // Also fails when no tab carries the caption, because the current page then stays
        // unchanged.
        ASSERT_EQ(pages->tabText(pages->currentIndex()), caption);
    }
    // Shortcut for the main pages.
    void GoToPage(const QString& caption) { GoToPage(Pages(), caption); }

    // Replaces the edit's text with keys; Japanese text arrives as an input
    // method commits it.
    void Type(const QString& name, const QString& text) {
        auto* edit = Find<QLineEdit>(name);
        edit->setFocus();
        // Select-all and Delete empty the field first, so an empty text leaves the edit empty and
        // a new text is never appended to the old one.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Delete);
        // If any code unit is 0x80 or above, the whole text goes through the input method commit
        // instead of key clicks.
        const bool ascii =
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x80; });
        if (ascii) {
            QTest::keyClicks(edit, text);
            return;
        }
        QInputMethodEvent commit;
        commit.setCommitString(text);
        QApplication::sendEvent(edit, &commit);
    }

    // A click on a check box lands on its box, not on the empty space beside
    // its caption.
    void Click(const QString& name) {
        auto* button = Find<QAbstractButton>(name);
        // A check box is clicked half its height in from the left and the top, where its indicator
        // sits. Every other button is clicked at its centre.
        const QPoint where = qobject_cast<QCheckBox*>(button)
                                 ? QPoint(button->height() / 2, button->height() / 2)
                                 : button->rect().center();
        QTest::mouseClick(button, Qt::LeftButton, {}, where);
    }

    TQuorbelPrefs ReadBack() const {
        // Starts from the settings the dialog was filled with, so fields the dialog does not write
        // keep Prefs' values. Every call reads the controls afresh.
        TQuorbelPrefs prefs = Prefs;
        Form->ReadBack(prefs);
        return prefs;
    }

    TTabOrderList* TabList() const {
        // The list of tabs on the "タブ" page, one row per tab in window order.
        return Find<TTabOrderList>(QStringLiteral("CheckListBoxTabs"));
    }

    // Linear search by sheet name; returns -1 when no row carries the name.
    int RowOf(const QString& tabName) const {
        const QList<TTabRow> rows = TabList()->Rows();
        for (int r = 0; r < rows.size(); ++r) {
            if (rows[r].Name == tabName)
                return r;
        }
        return -1;
    }

    // Drags a row of the tab list with the mouse; whileOver runs with the
    // pointer over the target, before the button is let go.
    void DragRow(int from, int to, const std::function<void()>& whileOver = {}) {
        TTabOrderList* list = TabList();
        QWidget* viewport = list->viewport();
        // Both points are row centres taken from the current geometry, so both rows must be
        // visible in the viewport.
        const QPoint start = list->visualItemRect(list->item(from)).center();
        const QPoint end = list->visualItemRect(list->item(to)).center();
        QTest::mousePress(viewport, Qt::LeftButton, {}, start);
        // A move halfway along gives the list motion between the press and the target before the
        // pointer arrives.
        QTest::mouseMove(viewport, (start + end) / 2);
        QTest::mouseMove(viewport, end);
        if (whileOver)
            whileOver();
        // Releasing at the target ends the drag there; tests then expect DropRow to be reset.
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, end);
    }

    // Dir is declared before Prefs because members initialise in declaration order, and Fresh
    // reads Dir's paths.
    QTemporaryDir Dir;
    // The settings each Open fills the dialog from; tests change them before calling Open.
    TQuorbelPrefs Prefs = Fresh();
    // Null until Open; replaced whenever Open is called again.
    std::unique_ptr<TFormPrefs> Form;
    // Owned by Form; see Open.
    TRecordingBoxes* Boxes = nullptr;
    // Every URL the dialog asked to open, in order; kept across Opens until cleared.
    QList<QUrl> Opened;
};

TEST_F(FormPrefsTest, FillsEveryControlAndReadsItBack) {
    ChangeEverySetting(Prefs);
    Open();
    // The settings are read into fresh settings rather than Prefs, so every field the dialog
    // writes must come from its controls. The three fields copied over below are ones the dialog
    // does not edit.
    TQuorbelPrefs read = Fresh();
    Form->ReadBack(read);
    // Settings the dialog does not edit keep their values.
    read.EnableSort = Prefs.EnableSort;
    read.StatusDiaplayHeight = Prefs.StatusDiaplayHeight;
    read.TabPosition = Prefs.TabPosition;
    EXPECT_EQ(read, Prefs);

    EXPECT_EQ(Form->windowTitle(), "設定");
    // Ten pages outside first-run mode; the first-run test expects only one.
    EXPECT_EQ(Pages()->count(), 10);
    // The dialog opens on the account page.
    EXPECT_EQ(Pages()->currentWidget()->objectName(), "TabSheetTwitter");
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditPort"))->text(), "3128");
    // The passwords show one "*" per character.
    for (const QString name : {"EditPassword", "EditPass"}) {
        const QLineEdit* edit = Find<QLineEdit>(name);
        // displayText masks each character, while text() keeps the password itself.
        EXPECT_EQ(edit->displayText(), QString(edit->text().size(), u'*')) << name.toStdString();
        EXPECT_FALSE(edit->text().isEmpty());
    }
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelFont"))->text(), PreviewText("IPAゴシック", 12));
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelTwitterURL"))->text(), Prefs.Server.WebURL);
    EXPECT_TRUE(Find<QLabel>(QStringLiteral("LabelNotice"))
                    ->text()
                    .startsWith("QuorbelはマイクロブログサービスWassr用クライアントです。\n"));
    // Carried through the dialog, never shown.
    for (const QString name : {"SpinEditDMInterval", "CheckBoxJapanize", "CheckBoxUsePOSTMethod",
                               "GroupBoxQuorbelUpdate"})
        EXPECT_TRUE(Find<QWidget>(name)->isHidden()) << name.toStdString();
}

TEST_F(FormPrefsTest, EmptyPortWithTheProxyOffCloses) {
    // A port of 0 must survive an empty port field.
    Prefs.ProxyPort = 0;
    Open();
    GoToPage(QStringLiteral("ネットワーク"));
    Type(QStringLiteral("EditPort"), QString());
    // Return in an edit triggers the default OK button, which runs the same checks as a click.
    QTest::keyClick(Find<QLineEdit>(QStringLiteral("EditUser")), Qt::Key_Return);
    EXPECT_TRUE(Boxes->Shown.isEmpty());
    EXPECT_FALSE(Form->isVisible());
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBack().ProxyPort, 0); // no whole number: the stored port stays
}

TEST_F(FormPrefsTest, OKChecksThePortThenTheServerThenTheUserName) {
    Prefs.Username = QStringLiteral("taro@example.jp");
    Open();
    GoToPage(QStringLiteral("ネットワーク"));
    // The proxy server field stays disabled until the proxy check box is ticked.
    EXPECT_FALSE(Find<QLineEdit>(QStringLiteral("EditProxy"))->isEnabled());
    Click(QStringLiteral("CheckBoxUseProxy"));
    EXPECT_TRUE(Find<QLineEdit>(QStringLiteral("EditProxy"))->isEnabled());
    Type(QStringLiteral("EditPort"), QStringLiteral("80a"));

    // Each step repairs the previous refusal so the next check is reached: a port that is not a
    // number, then an empty server name, then a user name holding an "@". Exactly one box per step
    // shows that the checks run in that order and stop at the first failure.
    const struct {
        QString Port;
        QString Server;
        QString Title;
        QString Text;
    } steps[] = {
        {QStringLiteral("80a"), QString(), QStringLiteral("入力した値が正しくありません"),
         QStringLiteral("ポート番号の入力が正しくありません。\nもう一度入力しなおしてください。")},
        {QStringLiteral("8080"), QString(), QStringLiteral("入力してください"),
         QStringLiteral("PROXYサーバ名を入力してください。")},
        {QStringLiteral("8080"), QStringLiteral("proxy.local"),
         QStringLiteral("ユーザ名が正しくありません"),
         QStringLiteral("ユーザ名にメールアドレスは指定できません。")},
    };
    for (const auto& step : steps) {
        Boxes->Shown.clear();
        GoToPage(QStringLiteral("ネットワーク"));
        Type(QStringLiteral("EditPort"), step.Port);
        Type(QStringLiteral("EditProxy"), step.Server);
        Click(QStringLiteral("ButtonOK"));
        // Stops the test, since the index checks below need exactly one box.
        ASSERT_EQ(Boxes->Shown.size(), 1) << step.Title.toStdString();
        EXPECT_EQ(Boxes->Shown[0].Title, step.Title);
        EXPECT_EQ(Boxes->Shown[0].Text, step.Text);
        EXPECT_TRUE(Form->isVisible());
    }
    // The refused entry is where the user is taken.
    EXPECT_EQ(Pages()->currentWidget()->objectName(), "TabSheetTwitter");
    // With the user name repaired, OK passes. Shown still holds the last step's box, so a size of
    // 1 means no new refusal was shown.
    Type(QStringLiteral("EditUsername"), QStringLiteral("taro"));
    Click(QStringLiteral("ButtonOK"));
    EXPECT_EQ(Boxes->Shown.size(), 1);
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    const TQuorbelPrefs read = ReadBack();
    EXPECT_TRUE(read.UseProxy);
    EXPECT_EQ(read.ProxyPort, 8080);
    EXPECT_EQ(read.ProxyServer, "proxy.local");
}

// With the proxy off, the user name is still checked.
TEST_F(FormPrefsTest, MailAddressRefusedWithTheProxyOff) {
    Open();
    Type(QStringLiteral("EditUsername"), QStringLiteral("me@wassr.jp"));
    QTest::keyClick(Find<QLineEdit>(QStringLiteral("EditUsername")), Qt::Key_Return);
    ASSERT_EQ(Boxes->Shown.size(), 1);
    EXPECT_EQ(Boxes->Shown[0].Title, "ユーザ名が正しくありません");
    EXPECT_TRUE(Form->isVisible());
    // Escape rejects, closing the dialog without accepting it.
    QTest::keyClick(Form.get(), Qt::Key_Escape);
    EXPECT_EQ(Form->result(), QDialog::Rejected);
}

TEST_F(FormPrefsTest, FirstRunShowsOnlyTheAccountAndTakesOnlyIt) {
    // A proxy the user cannot reach on this page must not block the account.
    Prefs.UseProxy = true;
    Prefs.ProxyServer.clear();
    Open(true);
    QTabWidget* pages = Pages();
    EXPECT_EQ(pages->count(), 1);
    EXPECT_EQ(pages->currentWidget()->objectName(), QStringLiteral("TabSheetTwitter"));
    // In first-run mode the interval field is not created at all, not merely hidden.
    EXPECT_EQ(Form->findChild<QSpinBox*>(QStringLiteral("SpinEditInterval")), nullptr);
    // Typing starts in the user name.
    EXPECT_EQ(Find<QLineEdit>(QStringLiteral("EditUsername")), Form->focusWidget());

    Type(QStringLiteral("EditUsername"), QStringLiteral("hanako"));
    Type(QStringLiteral("EditPassword"), QStringLiteral("secret"));
    Click(QStringLiteral("CheckBoxShowUsername"));
    Click(QStringLiteral("ButtonOK"));
    EXPECT_TRUE(Boxes->Shown.isEmpty());
    EXPECT_EQ(Form->result(), QDialog::Accepted);

    // Only the account fields differ from what was filled in; the proxy settings come back as
    // stored.
    TQuorbelPrefs expected = Prefs;
    expected.Username = QStringLiteral("hanako");
    expected.Password = QStringLiteral("secret");
    expected.ShowUsername = true;
    EXPECT_EQ(ReadBack(), expected);
}

TEST_F(FormPrefsTest, IntervalMinimumFollowsZedadi) {
    // Zedadi on keeps 5. Zedadi off raises 5 to 30. A value of 90000 comes back as 86400. Interval
    // and MesInterval both follow the same field.
    const struct {
        bool Zedadi;
        int Stored;
        int Shown;
    } cases[] = {{true, 5, 5}, {false, 5, 30}, {false, 90000, 86400}};
    for (const auto& c : cases) {
        Prefs.Zedadi = c.Zedadi;
        Prefs.Interval = c.Stored;
        Prefs.MesInterval = c.Stored;
        // Each pass opens a new dialog, which replaces the previous one.
        Open();
        EXPECT_EQ(Find<QSpinBox>(QStringLiteral("SpinEditInterval"))->value(), c.Shown);
        EXPECT_EQ(ReadBack().Interval, c.Shown);
        EXPECT_EQ(ReadBack().MesInterval, c.Shown);
    }

    // Typed and confirmed with Enter while the field has the focus.
    Prefs.Zedadi = false;
    Prefs.Interval = 60;
    Open();
    GoToPage(QStringLiteral("更新"));
    auto* spin = Find<QSpinBox>(QStringLiteral("SpinEditInterval"));
    spin->setFocus();
    spin->selectAll();
    QTest::keyClicks(spin, QStringLiteral("5"));
    // Enter in the spin box accepts the dialog. The typed 5 lies below the 30 allowed without
    // Zedadi, so 30 is what comes back.
    QTest::keyClick(spin, Qt::Key_Return);
    EXPECT_EQ(Form->result(), QDialog::Accepted);
    EXPECT_EQ(ReadBack().Interval, 30);
}

TEST_F(FormPrefsTest, PickupLabelLosesTheNewMark) {
    Open();
    GoToPage(QStringLiteral("注目ワード"));
    // The nested pickup tabs; the second one edits EditPickupLabel1, which is PickupLabel[1].
    GoToPage(Find<QTabWidget>(QStringLiteral("PageControlPickup")), QStringLiteral("注目2"));
    Type(QStringLiteral("EditPickupLabel1"), QStringLiteral("注目(*)A"));
    GoToPage(QStringLiteral("お気に入りID"));
    Type(QStringLiteral("EditFavIDLabel"), QStringLiteral("(*)友(*)"));
    Click(QStringLiteral("ButtonOK"));
    const TQuorbelPrefs read = ReadBack();
    // Every "(*)" is removed: "注目(*)A" becomes "注目A" and "(*)友(*)" becomes "友".
    EXPECT_EQ(read.PickupLabel[1], "注目A");
    EXPECT_EQ(read.FavIDLabel[0], "友");
}

TEST_F(FormPrefsTest, ListEditorsAddOnlyNewEntriesAndDeleteTheSelectedOne) {
    Open();
    GoToPage(QStringLiteral("注目ワード"));
    auto* add = Find<QPushButton>(QStringLiteral("ButtonAddPickup"));
    auto* del = Find<QPushButton>(QStringLiteral("ButtonDelPickup"));
    auto* list = Find<QListWidget>(QStringLiteral("ListBoxPickup"));
    auto* entry = Find<QLineEdit>(QStringLiteral("EditPickup"));
    // Add stays disabled while the entry is empty, and delete stays disabled while nothing is
    // selected.
    EXPECT_FALSE(add->isEnabled());
    EXPECT_FALSE(del->isEnabled());

    // The second copy of the first word is refused as an exact duplicate. A change of case or a
    // leading blank makes a new entry, so three words are kept.
    for (const QString word : {"Wassr", "Wassr", "wassr", " Wassr"}) {
        Type(QStringLiteral("EditPickup"), word);
        EXPECT_TRUE(add->isEnabled());
        QTest::mouseClick(add, Qt::LeftButton);
    }
    EXPECT_EQ(ReadBack().PickupWords[0], QStringList({"Wassr", "wassr", " Wassr"}));
    // A refused word stays in the entry; an accepted one leaves it empty.
    Type(QStringLiteral("EditPickup"), QStringLiteral("wassr"));
    QTest::mouseClick(add, Qt::LeftButton);
    EXPECT_EQ(entry->text(), "wassr");
    EXPECT_EQ(list->count(), 3);

    // Selecting row 1, the lower-case word, enables delete; only that row is removed.
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(1)).center());
    EXPECT_TRUE(del->isEnabled());
    QTest::mouseClick(del, Qt::LeftButton);
    EXPECT_EQ(ReadBack().PickupWords[0], QStringList({"Wassr", " Wassr"}));

    // The NG word buttons are always enabled, and delete needs a selection.
    GoToPage(QStringLiteral("NGワード"));
    EXPECT_TRUE(Find<QPushButton>(QStringLiteral("ButtonAdd"))->isEnabled());
    Type(QStringLiteral("EditNGWord"), QStringLiteral("広告"));
    Click(QStringLiteral("ButtonAdd"));
    // Nothing is selected after the add, so delete removes nothing.
    Click(QStringLiteral("ButtonDel"));
    EXPECT_EQ(ReadBack().NGWords, QStringList({"広告"}));
    // An empty entry adds nothing, even though the add button is enabled.
    Type(QStringLiteral("EditNGWord"), QString());
    Click(QStringLiteral("ButtonAdd"));
    EXPECT_EQ(ReadBack().NGWords, QStringList({"広告"}));
}

TEST_F(FormPrefsTest, UntickingAPickupTabHidesIt) {
    Prefs.PickupLabel[0] = QStringLiteral("注目(*)");
    Open();
    GoToPage(QStringLiteral("タブ"));
    TTabOrderList* list = TabList();
    const int row = RowOf(TabSheetNames[TabPickupWord]);
    // The row shows the label without its "(*)" mark, and OK stores it that way.
    EXPECT_EQ(list->item(row)->text(), "注目");
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(row)).center());
    // Space toggles the check of the current row, here unticking the pickup tab.
    QTest::keyClick(list, Qt::Key_Space);
    // The message tab cannot be ticked.
    const int message = RowOf(TabSheetNames[TabMessage]);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                      list->visualItemRect(list->item(message)).center());
    // The row is locked, so Space leaves it unchecked and expected needs no change for it.
    QTest::keyClick(list, Qt::Key_Space);
    Click(QStringLiteral("ButtonOK"));

    TQuorbelPrefs expected = Prefs;
    expected.TabDisp[TabPickupWord] = false;
    expected.PickupLabel[0] = QStringLiteral("注目");
    EXPECT_EQ(ReadBack(), expected);
}

TEST_F(FormPrefsTest, DraggingTheSearchTabToTheTop) {
    Prefs.TabDisp[TabSearch] = false; // the check mark travels with the row
    Open();
    GoToPage(QStringLiteral("タブ"));
    TTabOrderList* list = TabList();
    // In window order the search tab comes last.
    ASSERT_EQ(RowOf(TabSheetNames[TabSearch]), TabCount - 1);

    DragRow(TabCount - 1, 0, [&] {
        // While the pointer is over the top row, the list reports row 0 as the drop row.
        EXPECT_EQ(list->DropRow(), 0);
        // The dragged row lies below: the green line runs along the top edge.
        const QRect target = list->visualItemRect(list->item(0));
        const QImage shot = list->viewport()->grab().toImage();
        // The line is green at the centre and at left + 2 of the row's top edge, but not at left +
        // 1, so it starts two pixels in from the row's left edge.
        EXPECT_EQ(shot.pixelColor(target.center().x(), target.top()), QColor(0x00, 0x80, 0x00));
        EXPECT_EQ(shot.pixelColor(target.left() + 2, target.top()), QColor(0x00, 0x80, 0x00));
        EXPECT_NE(shot.pixelColor(target.left() + 1, target.top()), QColor(0x00, 0x80, 0x00));
    });
    // After the release no drop row remains, and the moved row becomes current.
    EXPECT_EQ(list->DropRow(), -1);
    EXPECT_EQ(RowOf(TabSheetNames[TabSearch]), 0);
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_EQ(list->item(0)->text(), "検索");

    Click(QStringLiteral("ButtonOK"));
    const TQuorbelPrefs read = ReadBack();
    EXPECT_EQ(read.TabIndex[TabSearch], 0);
    EXPECT_FALSE(read.TabDisp[TabSearch]);
    // Every other tab moves down by one: tab j, previously at index j, now sits at j + 1.
    for (int j = 0; j < TabSearch; ++j)
        EXPECT_EQ(read.TabIndex[j], j + 1) << j;

    // The next dialog, opened on the rearranged window, starts from that order.
    Prefs = read;
    Open();
    EXPECT_EQ(TabList()->Rows().first().Name, TabSheetNames[TabSearch]);
}

TEST_F(FormPrefsTest, DropOnItselfOrPastTheMessageRow) {
    Open();
    GoToPage(QStringLiteral("タブ"));
    TTabOrderList* list = TabList();
    const QList<TTabRow> before = list->Rows();
    // A drag that ends on its own row draws no line and changes nothing.
    DragRow(3, 3, [&] {
        // No line over the dragged row itself.
        const QRect row = list->visualItemRect(list->item(3));
        const QImage shot = list->viewport()->grab().toImage();
        EXPECT_NE(shot.pixelColor(row.center().x(), row.top()), QColor(0x00, 0x80, 0x00));
        EXPECT_NE(shot.pixelColor(row.center().x(), row.bottom()), QColor(0x00, 0x80, 0x00));
    });
    EXPECT_EQ(list->Rows(), before);

    // The timeline row goes down past the message row, which moves up and
    // stays locked.
    DragRow(0, 2, [&] {
        const QRect target = list->visualItemRect(list->item(2));
        const QImage shot = list->viewport()->grab().toImage();
        // The target lies below the dragged row, so the line runs along its bottom edge.
        EXPECT_EQ(shot.pixelColor(target.center().x(), target.bottom()), QColor(0x00, 0x80, 0x00));
    });
    QList<TTabRow> expected = before;
    // The timeline row lands at row 2 and the two rows above it move up one; the message row goes
    // from 1 to 0.
    expected.move(0, 2);
    EXPECT_EQ(list->Rows(), expected);
    const QListWidgetItem* message = list->item(RowOf(TabSheetNames[TabMessage]));
    EXPECT_EQ(RowOf(TabSheetNames[TabMessage]), 0);
    // After the move the message row is still not user-checkable and still unchecked.
    EXPECT_FALSE(message->flags() & Qt::ItemIsUserCheckable);
    EXPECT_EQ(message->checkState(), Qt::Unchecked);
}

TEST_F(FormPrefsTest, SoundSetsComeFromTheSoundFolder) {
    Prefs.SoundSet = QStringLiteral("default");
    Open();
    auto* sets = Find<QComboBox>(QStringLiteral("ComboBoxSoundSet"));
    // The stored "default" matches the listed "Default" regardless of case, and ReadBack stores
    // the listed spelling.
    EXPECT_GE(sets->findText(QStringLiteral("Default")), 0);
    EXPECT_EQ(sets->currentText(), "Default");
    EXPECT_EQ(ReadBack().SoundSet, "Default");

    const QTemporaryDir noSounds;
    // A program folder with no sound folder gives an empty list, no current item and an empty
    // stored name.
    Open(false, noSounds.path());
    sets = Find<QComboBox>(QStringLiteral("ComboBoxSoundSet"));
    EXPECT_EQ(sets->count(), 0);
    EXPECT_EQ(sets->currentIndex(), -1);
    EXPECT_EQ(ReadBack().SoundSet, "");
}

TEST_F(FormPrefsTest, ColorPickerOffersPaletteAndDefault) {
    Prefs.ListStatusColor = 0x00123456;
    Open();
    GoToPage(QStringLiteral("表示"));
    auto* picker = Find<TColorPickerButton>(QStringLiteral("ColorPickerButtonStatus"));
    EXPECT_EQ(picker->Color(), 0x00123456u);

    // Opens the picker's menu with a click and, once it is up, clicks what
    // choose() finds in it.
    const auto pick = [&](const std::function<void(QMenu*)>& choose) {
        bool chosen = false;
        // Queued before the click because the menu's own event loop blocks the click; the timer
        // then fires while the menu is up.
        QTimer::singleShot(0, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            choose(menu);
            chosen = true;
        });
        QTest::mouseClick(picker, Qt::LeftButton);
        // Waits until the choice has been made and the menu has closed.
        EXPECT_TRUE(QTest::qWaitFor([&] { return chosen && !QApplication::activePopupWidget(); }));
    };
    // Clicks, at the centre of its geometry, each action whose text matches.
    const auto clickAction = [](QMenu* menu, const QString& text) {
        for (QAction* action : menu->actions()) {
            if (action->text() == text)
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
        }
    };

    pick([](QMenu* menu) {
        auto* red = menu->findChild<QToolButton*>(QStringLiteral("clRed"));
        ASSERT_NE(red, nullptr);
        QTest::mouseClick(red, Qt::LeftButton);
    });
    // The red palette button stores 0x000000FF, with red in the low byte.
    EXPECT_EQ(picker->Color(), 0x000000FFu);
    EXPECT_EQ(ReadBack().ListStatusColor, 0x000000FFu);

    pick([&](QMenu* menu) { clickAction(menu, QStringLiteral("標準")); });
    EXPECT_EQ(ReadBack().ListStatusColor, 0x00E8FFE8u);

    // "カスタム" goes through the colour dialog.
    QTimer::singleShot(0, [] {
        QTimer::singleShot(0, [] {
            auto* dialog = qobject_cast<QColorDialog*>(QApplication::activeModalWidget());
            ASSERT_NE(dialog, nullptr);
            dialog->setCurrentColor(QColor(0x10, 0x20, 0x30));
            dialog->accept();
        });
    });
    pick([&](QMenu* menu) { clickAction(menu, QStringLiteral("カスタム")); });
    // The preferences dialog may itself be the active modal widget, so only the colour dialog has
    // to close.
    EXPECT_TRUE(QTest::qWaitFor([&] {
        return !QApplication::activeModalWidget() ||
               QApplication::activeModalWidget() == Form.get();
    }));
    // QColor(0x10, 0x20, 0x30) comes back as 0x00302010: red 0x10 in the low byte, green 0x20
    // next, blue 0x30 in the third byte.
    EXPECT_EQ(ReadBack().ListStatusColor, 0x00302010u);
    // Others untouched.
    EXPECT_EQ(ReadBack().ListReplyColor, Prefs.ListReplyColor);
}

TEST_F(FormPrefsTest, TheColourButtonsArrowStandsBesideItsSwatch) {
    Open();
    GoToPage(QStringLiteral("表示"));
    auto* picker = Find<TColorPickerButton>(QStringLiteral("ColorPickerButtonStatus"));
    // Where a red swatch is drawn, nothing else is.
    picker->SetColor(0x000000FF);
    QImage shot = picker->grab().toImage();
    // The bounding box of every pure red pixel; the loop below requires that box to be solid red.
    QRect swatch;
    for (int y = 0; y < shot.height(); ++y) {
        for (int x = 0; x < shot.width(); ++x) {
            if (shot.pixelColor(x, y) == QColor(Qt::red))
                swatch |= QRect(x, y, 1, 1);
        }
    }
    ASSERT_FALSE(swatch.isEmpty());
    for (int y = swatch.top(); y <= swatch.bottom(); ++y) {
        for (int x = swatch.left(); x <= swatch.right(); ++x)
            ASSERT_EQ(shot.pixelColor(x, y), QColor(Qt::red)) << x << "," << y;
    }
    // On black the arrow still shows, beside the swatch and its frame.
    picker->SetColor(0x00000000);
    shot = picker->grab().toImage();
    bool arrow = false;
    for (int y = swatch.top(); y <= swatch.bottom(); ++y) {
        // Looks for a dark pixel, lightness below 100, in the swatch's rows from three pixels
        // right of the swatch to three pixels short of the right edge. On black only the arrow can
        // supply it.
        for (int x = swatch.right() + 3; x < shot.width() - 3; ++x)
            arrow = arrow || shot.pixelColor(x, y).lightness() < 100;
    }
    EXPECT_TRUE(arrow);
}

TEST_F(FormPrefsTest, TheIDWidthFieldKeepsItsNaturalWidth) {
    Open();
    GoToPage(QStringLiteral("表示"));
    auto* spin = Find<QSpinBox>(QStringLiteral("SpinEditIDWidth"));
    // The field is neither stretched nor squeezed by its layout.
    EXPECT_EQ(spin->width(), spin->sizeHint().width());
}

TEST_F(FormPrefsTest, FontPreviewBrowseAndReset) {
    Open();
    GoToPage(QStringLiteral("表示"));
    auto* preview = Find<QLabel>(QStringLiteral("LabelFont"));
    QFont chosen;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        // Another face, one with an italic style: the first the system has
        // (fontconfig's "Sans Serif" is no face on Windows).
        const QStringList families = QFontDatabase::families();
        const auto italic = std::find_if(families.begin(), families.end(), [](const QString& f) {
            const QStringList styles = QFontDatabase::styles(f);
            return std::any_of(styles.begin(), styles.end(), [&f](const QString& style) {
                return QFontDatabase::italic(f, style);
            });
        });
        ASSERT_NE(italic, families.end());
        QFont font(*italic, 14);
        font.setItalic(true);
        dialog->setCurrentFont(font);
        // The font is read back from the dialog, which may resolve the family differently from the
        // one that was set.
        chosen = dialog->currentFont();
        dialog->accept();
    });
    Click(QStringLiteral("ButtonFont"));
    EXPECT_EQ(preview->text(), PreviewText(chosen.family(), 14));
    EXPECT_TRUE(preview->font().italic());
    TFontDesc expected = Prefs.ListFont;
    expected.Name = chosen.family();
    expected.Size = 14;
    // Italic is set, and Bold only when the chosen font came back bold.
    expected.Style = TFontDesc::Italic | (chosen.bold() ? TFontDesc::Bold : 0);
    EXPECT_EQ(ReadBack().ListFont, expected);

    Click(QStringLiteral("ButtonDefault"));
    // The stored default face at 9 points, whatever face is used to draw it.
    EXPECT_EQ(preview->text(), "ＭＳ Ｐゴシック 9Pt");
    // The stored default is drawn in a Japanese face where one is installed,
    // which the tip names.
    const QString drawn = QFontInfo(preview->font()).family();
    // The tip stays empty when the stored face is the one drawn; otherwise it names the face
    // actually drawn.
    EXPECT_EQ(preview->toolTip(), drawn == "ＭＳ Ｐゴシック" ? QString() : drawn);
    // The Japanese writing system is only required where some installed family supports it.
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        EXPECT_TRUE(QFontDatabase::writingSystems(drawn).contains(QFontDatabase::Japanese))
            << drawn.toStdString();
    }
    EXPECT_EQ(preview->font().family(), "ＭＳ Ｐゴシック");
    EXPECT_EQ(preview->font().pointSize(), 9);
    EXPECT_FALSE(preview->font().italic());
    // Resetting gives a default-constructed TFontDesc.
    EXPECT_EQ(ReadBack().ListFont, TFontDesc{});
}

TEST_F(FormPrefsTest, TheFontDialogOpensOnTheListFontAndOKKeepsIt) {
    // Qt's own texts in Japanese, where italic and oblique share a name.
    QTranslator japanese;
    ASSERT_TRUE(japanese.load(QLocale(QLocale::Japanese), QStringLiteral("qtbase"),
                              QStringLiteral("_"),
                              QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
    // Installed before the dialog opens, so the font dialog created by the click uses the Japanese
    // texts.
    QCoreApplication::installTranslator(&japanese);
    Open();
    GoToPage(QStringLiteral("表示"));
    QFont opened;
    QStringList styles;
    QTimer::singleShot(0, [&] {
        auto* dialog = qobject_cast<QFontDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        opened = dialog->currentFont();
        // The faces that stand for any installed one list italic and oblique.
        dialog->setCurrentFont(QFont(QStringLiteral("Sans Serif"), 9));
        for (const QListView* list : dialog->findChildren<QListView*>()) {
            const QStringList texts =
                qobject_cast<const QStringListModel*>(list->model())->stringList();
            if (texts.contains(QStringLiteral("斜体")))
                styles = texts;
        }
        // Restoring the opened font means accepting the dialog must leave ListFont unchanged.
        dialog->setCurrentFont(opened);
        dialog->accept();
    });
    Click(QStringLiteral("ButtonFont"));
    // Removed before the local translator goes out of scope.
    QCoreApplication::removeTranslator(&japanese);

    // The dialog opens on the family ListFont actually resolves to, which is not necessarily the
    // stored name.
    EXPECT_EQ(opened.family(), QFontInfo(ToQFont(Prefs.ListFont)).family());
    EXPECT_EQ(opened.pointSize(), 9);
    EXPECT_EQ(ReadBack().ListFont, Prefs.ListFont);
    EXPECT_EQ(Find<QLabel>(QStringLiteral("LabelFont"))->text(), "ＭＳ Ｐゴシック 9Pt");
    EXPECT_FALSE(styles.isEmpty());
    // Italic and oblique share the Japanese name, so it must appear only once.
    EXPECT_EQ(styles.count(QStringLiteral("斜体")), 1) << styles.join(' ').toStdString();
}

TEST_F(FormPrefsTest, BalloonAndProxySwitchesEnableTheirControls) {
    Open();
    GoToPage(QStringLiteral("通知"));
    // The check box is enabled while balloons are on; each click on CheckBoxBalloon toggles it.
    auto* only = Find<QCheckBox>(QStringLiteral("CheckBoxPopupOnlyFavID"));
    EXPECT_TRUE(only->isEnabled());
    Click(QStringLiteral("CheckBoxBalloon"));
    EXPECT_FALSE(only->isEnabled());
    Click(QStringLiteral("CheckBoxBalloon"));
    EXPECT_TRUE(only->isEnabled());
}

TEST_F(FormPrefsTest, SiteLinkOpensOnlyWebAddresses) {
    Prefs.Server.WebURL = QStringLiteral("http://127.0.0.1:8080/");
    Open();
    auto* link = Find<QLabel>(QStringLiteral("LabelTwitterURL"));
    // A double click on the label opens the stored web address through the opener.
    QTest::mouseDClick(link, Qt::LeftButton);
    EXPECT_EQ(Opened, QList<QUrl>({QUrl(QStringLiteral("http://127.0.0.1:8080/"))}));
    // From the keyboard: Tab reaches it and Enter opens it, without closing the dialog.
    EXPECT_TRUE(link->focusPolicy() & Qt::TabFocus);
    link->setFocus();
    QTest::keyClick(link, Qt::Key_Return);
    // The second entry comes from Enter; the dialog stays open.
    EXPECT_EQ(Opened.size(), 2);
    EXPECT_TRUE(Form->isVisible());
    Opened.clear();

    Prefs.Server.WebURL = QStringLiteral("file:///etc/passwd");
    Open();
    // A file address is not passed to the opener.
    QTest::mouseDClick(Find<QLabel>(QStringLiteral("LabelTwitterURL")), Qt::LeftButton);
    EXPECT_TRUE(Opened.isEmpty());
}

// The faults of every page at the dialog's present size; a choice list
// narrower than its longest choice is cut too.
QStringList PageFaults(TFormPrefs& form, QTabWidget& pages) {
    QStringList faults;
    for (int k = 0; k < pages.count(); ++k) {
        // Each page is made current and posted events are flushed so its layout settles before it
        // is checked.
        pages.setCurrentIndex(k);
        QApplication::sendPostedEvents();
        // Faults are reported for the whole form and prefixed with the caption of the page that
        // was current.
        for (const QString& fault : LayoutFaults(&form))
            faults.append(pages.tabText(k) + ": " + fault);
        for (const QComboBox* combo : pages.widget(k)->findChildren<QComboBox*>()) {
            // Only visible choice lists are checked, since hidden ones take no space.
            if (combo->isVisible() && combo->width() < combo->minimumSizeHint().width())
                faults.append(pages.tabText(k) + ": " + combo->objectName() + " too narrow");
        }
    }
    // The first page is current again afterwards.
    pages.setCurrentIndex(0);
    return faults;
}

TEST_F(FormPrefsTest, TheSmallestDialogShowingEveryPageWholeWithItsTabsInRows) {
    Open();
    // The ten tabs wrap into rows above the pages.
    auto* rows = Pages()->findChild<QWidget*>(QStringLiteral("TabRows"));
    ASSERT_NE(rows, nullptr);
    EXPECT_TRUE(rows->isVisible());
    // The rows replace the tab bar, which stays hidden.
    EXPECT_FALSE(Pages()->tabBar()->isVisible());
    QSet<int> rowTops;
    for (const QAbstractButton* tab : rows->findChildren<QAbstractButton*>()) {
        EXPECT_TRUE(rows->rect().contains(tab->geometry())) << tab->text().toStdString();
        // More than one distinct top edge among the tab buttons means the tabs wrap into several
        // rows.
        rowTops.insert(tab->y());
    }
    EXPECT_GT(rowTops.size(), 1);
    // The dialog's face, drawn in the face installed for it.
    for (const QWidget* widget :
         {static_cast<QWidget*>(Form.get()), Find<QWidget>(QStringLiteral("EditUsername")),
          Find<QWidget>(QStringLiteral("ButtonOK"))}) {
        // The dialog, an edit and a button all carry the stored face at 9 points, whatever face
        // draws them.
        EXPECT_EQ(widget->font().family(), "ＭＳ Ｐゴシック") << widget->objectName().toStdString();
        EXPECT_EQ(widget->font().pointSize(), 9) << widget->objectName().toStdString();
    }
    if (!QFontDatabase::families(QFontDatabase::Japanese).isEmpty()) {
        EXPECT_TRUE(QFontDatabase::writingSystems(QFontInfo(Form->font()).family())
                        .contains(QFontDatabase::Japanese));
    }

    EXPECT_EQ(PageFaults(*Form, *Pages()), QStringList{});
    // No wider than the pages need; any lower, and the tallest page, the tab
    // list, no longer shows every row.
    EXPECT_EQ(Pages()->width(), Pages()->minimumSizeHint().width());
    const QSize lower = Form->size() - QSize(0, 4);
    // The size constraint and the minimum size are removed so the form can be made four pixels
    // lower than its own layout allows.
    Form->layout()->setSizeConstraint(QLayout::SetNoConstraint);
    Form->setMinimumSize(0, 0);
    Form->resize(lower);
    QApplication::sendPostedEvents();
    ASSERT_EQ(Form->size(), lower);
    GoToPage(QStringLiteral("タブ"));
    QApplication::sendPostedEvents();
    const QRect lastRow = TabList()->visualItemRect(TabList()->item(TabList()->count() - 1));
    // At that height the last row of the tab list no longer fits wholly in the viewport.
    EXPECT_FALSE(TabList()->viewport()->rect().contains(lastRow));
}

// Every tab's row can be seen and ticked: none cut off at the bottom, and no
// row's check box touching the next one's.
TEST_F(FormPrefsTest, TabListShowsEveryRowWholeAndApart) {
    Open();
    GoToPage(QStringLiteral("タブ"));
    auto* list = Find<TTabOrderList>(QStringLiteral("CheckListBoxTabs"));
    // The height of the style's check indicator.
    const int box = list->style()->pixelMetric(QStyle::PM_IndicatorHeight, nullptr, list);
    for (int r = 0; r < list->count(); ++r) {
        const QRect row = list->visualItemRect(list->item(r));
        EXPECT_TRUE(list->viewport()->rect().contains(row)) << list->item(r)->text().toStdString();
        // Every row is at least two pixels taller than the indicator.
        EXPECT_GE(row.height(), box + 2) << list->item(r)->text().toStdString();
    }
}

} // namespace
