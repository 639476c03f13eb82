/*
 * Builds the behaviour page. It holds a group of window-behaviour check boxes, the double-click
 * action combo box with its label, two further check boxes, and a hidden update group with one
 * check box. In a Wayland session the top-most box is disabled and given a tool tip, and a note
 * about the tray is added.
 */
#include "BehaviourPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "DesktopSession.h"

TBehaviourPage::TBehaviourPage(TCheckBoxes& checks)
    : ComboBoxDubbleClick(MakeCombo(QStringLiteral("ComboBoxDubbleClick"),
                                    {QStringLiteral("返信"), QStringLiteral("ダイレクトメッセージ"),
                                     QStringLiteral("友達のホーム")})) {
    auto* group = new QGroupBox(QStringLiteral("動作"));
    auto* layout = new QVBoxLayout(group);
    // Each name serves both as the check box's object name and as its key in checks.
    for (const char* name :
         {"CheckBoxMinimize", "CheckBoxClose", "CheckBoxTopMost", "CheckBoxMinimizeOnCreate"})
        layout->addWidget(MakeCheck(checks, QString::fromLatin1(name)));
    if (IsWaylandSession()) {
        // The desktop neither reports a minimised window nor lets a program
        // keep itself above the others.
        QCheckBox* topMost = checks.value(QStringLiteral("CheckBoxTopMost"));
        topMost->setEnabled(false);
        topMost->setToolTip(QStringLiteral(
            "Wayland ではプログラムから最前面にできません。デスクトップのウィンドウメニューの"
            "「常に最前面」をお使いください。"));
        auto* note = new QLabel(QStringLiteral(
            "Wayland では最小化ボタンではタスクトレイに収納されません。「終了ボタンで最小化」を"
            "選ぶと、閉じるボタンでタスクトレイに収納されます。"));
        note->setObjectName(QStringLiteral("LabelWaylandTray"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    auto* doubleClick = new QLabel(QStringLiteral("リストをダブルクリックしたときの動作："));
    // setBuddy also moves focus to the combo box when the label's mnemonic is used.
    doubleClick->setBuddy(ComboBoxDubbleClick); // a screen reader names the box by it
    layout->addWidget(doubleClick);
    layout->addLayout(Row({ComboBoxDubbleClick}));
    layout->addWidget(MakeCheck(checks, QStringLiteral("CheckBoxAskAddFavorite")));
    layout->addWidget(MakeCheck(checks, QStringLiteral("CheckBoxEnableP3Key")));

    // Carried through the dialog, never shown.
    auto* update = new QGroupBox(QStringLiteral("更新"));
    update->setObjectName(QStringLiteral("GroupBoxQuorbelUpdate"));
    auto* updateLayout = new QVBoxLayout(update);
    updateLayout->addWidget(MakeCheck(checks, QStringLiteral("CheckBoxEnableUpdateCheck")));
    // Hidden, but the group stays in the page's layout and its box stays in checks.
    update->hide();
    LayOutPage(this, QStringLiteral("TabSheetDo"), {group, update});
}
