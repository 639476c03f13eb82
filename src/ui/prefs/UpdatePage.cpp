/*
 * Builds the update page as one group box: the two interval spin boxes, a run of check boxes, and
 * the mark edit beside its check box. MakeCheck registers the check boxes in the shared map by
 * object name. LayOutPage then places the group under the sheet name. Some controls are created,
 * registered and laid out like the rest, then hidden, so they keep their place without being
 * shown.
 */
#include "UpdatePage.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

// Both intervals accept 30 to 86400 seconds.
TUpdatePage::TUpdatePage(TCheckBoxes& checks)
    : SpinEditInterval(MakeSpin(QStringLiteral("SpinEditInterval"), 30, 86400)),
      SpinEditDMInterval(MakeSpin(QStringLiteral("SpinEditDMInterval"), 30, 86400)),
      EditQuorbelMark(MakeEdit(QStringLiteral("EditQuorbelMark"))) {
    // The check box before it is its only caption.
    EditQuorbelMark->setAccessibleName(QStringLiteral("Quorbelマーク"));
    auto* group = new QGroupBox(QStringLiteral("更新"));
    auto* layout = new QVBoxLayout(group);
    layout->addLayout(Row({new QLabel(QStringLiteral("更新頻度：")), SpinEditInterval,
                           new QLabel(QStringLiteral("秒"))}));
    auto* dmLabel = new QLabel(QStringLiteral("DM更新頻度："));
    dmLabel->setObjectName(QStringLiteral("LabelDMInterval"));
    auto* dmUnit = new QLabel(QStringLiteral("秒"));
    dmUnit->setObjectName(QStringLiteral("LabelDMIntervalUnit"));
    // The whole DM interval row is hidden: label, spin box and unit together.
    for (QWidget* hidden :
         {static_cast<QWidget*>(dmLabel), static_cast<QWidget*>(SpinEditDMInterval),
          static_cast<QWidget*>(dmUnit)})
        hidden->hide();
    layout->addLayout(Row({dmLabel, SpinEditDMInterval, dmUnit}));

    layout->addWidget(MakeCheck(checks, QStringLiteral("CheckBoxEnableAutoUpdate")));
    layout->addWidget(MakeCheck(checks, QStringLiteral("CheckBoxVisibleIcon")));
    layout->addWidget(MakeCheck(checks, QStringLiteral("CheckBoxJapanize")));
    // The box was registered under this name by the MakeCheck call just above, so this lookup
    // finds it.
    checks.value(QStringLiteral("CheckBoxJapanize"))->hide();
    layout->addLayout(
        Row({MakeCheck(checks, QStringLiteral("CheckBoxQuorbelSign")), EditQuorbelMark}));
    for (const char* name :
         {"CheckBoxEnableStatusBlock", "CheckBoxUnread", "CheckBoxEnableUpdateReload",
          "CheckBoxUsePOSTMethod", "CheckBoxFavMessage", "CheckBoxEnableConvertTinyURL",
          "CheckBoxReverseSort", "CheckBoxEnableDisplayIcon", "CheckBoxUpdateWithCTRL",
          "CheckBoxEnableHeart"})
        layout->addWidget(MakeCheck(checks, QString::fromLatin1(name)));
    // The POST method box is added by the loop like the others, then hidden.
    checks.value(QStringLiteral("CheckBoxUsePOSTMethod"))->hide();
    LayOutPage(this, QStringLiteral("TabSheetUpdate"), {group});
}
