/*
 * Turns tray signals into the main window's restore and the program's single end: Close saves
 * through the registered window, hides the tray, then emits Closed.
 */
#include "FormQuorbelMain.h"

#include "FormMain.h"
#include "TrayIcon.h"

TFormQuorbelMain::TFormQuorbelMain(std::unique_ptr<TTrayIcon> tray, QObject* parent)
    : QObject(parent), Tray(std::move(tray)) {
    setObjectName(QStringLiteral("FormQuorbelMain"));
    connect(Tray.get(), &TTrayIcon::Activated, this, &TFormQuorbelMain::ShowMainForm);
    connect(Tray.get(), &TTrayIcon::ExitRequested, this, &TFormQuorbelMain::Close);
    // A window hidden in the tray would be out of reach without it.
    connect(Tray.get(), &TTrayIcon::HostLost, this, [this] {
        if (MainForm && !MainForm->isVisible())
            ShowMainForm(QString());
    });
}

TFormQuorbelMain::~TFormQuorbelMain() = default;

void TFormQuorbelMain::SetMainForm(TFormMain* form) {
    MainForm = form;
}

void TFormQuorbelMain::ShowMainForm(const QString& activationToken) {
    if (MainForm && !Ended)
        MainForm->RestoreFromTray(activationToken);
}

void TFormQuorbelMain::Close() {
    if (Ended)
        return;
    // Set before the save, so a Close reached again during or after it returns at once, and
    // ShowMainForm no longer restores.
    Ended = true;
    if (MainForm)
        MainForm->SaveOnClose();
    Tray->SetVisible(false);
    emit Closed();
}
