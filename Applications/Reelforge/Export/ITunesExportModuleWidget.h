#pragma once

#include <memory>

#include <QWidget>

class QEvent;
class Ui_ITunesExportModuleWidget;

// The add-to-library export's option under the list: one check box that the module enables and checks, and whose
// toggles it hears. GUI thread only.
class ITunesExportModuleWidget : public QWidget {
    Q_OBJECT

public:
    explicit ITunesExportModuleWidget(QWidget* parent = nullptr);
    ~ITunesExportModuleWidget() override;

signals:
    void EnableChecked(bool checked);

public slots:
    void OnModuleEnabled(bool enabled);
    void OnModuleInUse(bool checked);

protected:
    void changeEvent(QEvent* event) override;

private:
    std::unique_ptr<Ui_ITunesExportModuleWidget> m_ui;
};
