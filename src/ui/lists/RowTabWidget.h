#pragma once

#include <QTabWidget>

class TTabRows;

// A tab widget whose tabs may wrap into as many rows as their captions need
// (TTabRows) in place of its own bar, which keeps one row and scrolls the tabs
// that do not fit. Changes of a tab's caption, picture or visibility reach the
// rows through SyncRows; added and removed tabs and the active tab reach them
// by themselves.
class TRowTabWidget : public QTabWidget {
    Q_OBJECT
public:
    explicit TRowTabWidget(QWidget* parent = nullptr);
    ~TRowTabWidget() override;

    // Wraps the tabs from now on. Once.
    void SetMultiLine();
    // Takes the tabs' captions, pictures and visibility again.
    void SyncRows();

    // With several rows: as narrow as the widest page or tab allows, and as
    // high as the rows at that width and the highest page.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    bool event(QEvent* event) override;
    void initStyleOption(QStyleOptionTabWidgetFrame* option) const override;
    void tabInserted(int index) override;
    void tabRemoved(int index) override;

private:
    // The rows take the place of the one-row bar, above the pages.
    void PlaceRows();

    TTabRows* Rows = nullptr; // only with several rows
};
