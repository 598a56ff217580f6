#pragma once

#include <memory>

#include <QWidget>

class QEvent;
class Ui_FileListHeader;

// The bar above the conversion list: the select-all box, the "Input" and "Output" captions over the row columns,
// the remove-all button, and a stub as wide as the list's scroll bar that keeps the captions over their columns
// while the scroll bar shows. GUI thread only.
class FileListHeader : public QWidget {
    Q_OBJECT

public:
    explicit FileListHeader(QWidget* parent = nullptr);
    ~FileListHeader() override;

    void SetSelectAllCheckBoxEnabled(bool enabled);

public slots:
    void OnScrollBarVisibleChanged(bool visible);
    // The list's check state; only a partial state puts the box into tri-state mode.
    void OnSelectionStatusChanged(Qt::CheckState checkState);

signals:
    void RemoveAllClicked();
    // The user clicked select-all: true when the box now shows checked.
    void SelectionChanged(bool selected);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void OnSelectAllCheckBoxClicked();

private:
    std::unique_ptr<Ui_FileListHeader> m_ui;
};
