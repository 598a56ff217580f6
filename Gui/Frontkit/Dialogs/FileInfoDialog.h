#pragma once

#include <QSize>
#include <QString>
#include <boost/intrusive_ptr.hpp>

#include "Gui/Frontkit/Dialogs/StyledDialog.h"
#include "Sdk/Frontdoor/MediaSourceInfo.h"
#include "Sdk/Polyglot/DomainLocalizationManager.h"

class Ui_FileInfoDialog;

namespace Ordane {
namespace Gui {

// The modal dialog that shows a source file's container format and its first video and first audio stream.
class FileInfoDialog : public StyledDialog {
    Q_OBJECT

public:
    // Fills a dialog from the source information and runs it modally; does nothing for a null source information.
    static void Show(const QString& title, const boost::intrusive_ptr<const Frontdoor::MediaSourceInfo>& info,
                     QWidget* parent, bool flag);

    FileInfoDialog(const QString& title, QWidget* parent, bool flag);
    ~FileInfoDialog() override;

    void setFileFormatName(const QString& name);
    void setVideoCodecName(const QString& name);
    void setVideoGeometry(const QSize& size);
    void setVideoAspectRatio(const QSize& aspect);
    // Whole seconds; a negative duration shows as 0.
    void setVideoDuration(qint64 seconds);
    void setVideoFrameRate(double rate);
    // Bits per second; 0 or less leaves it unknown.
    void setVideoBitRate(long long bitRate);
    void setAudioCodecName(const QString& name);
    void setAudioChannelCount(int count);
    // Whole seconds; a negative duration shows as 0.
    void setAudioDuration(qint64 seconds);
    void setAudioSampleRate(long long rate);
    // Bits per second; 0 or less leaves it unknown.
    void setAudioBitRate(long long bitRate);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QString localized(const QString& id) const;
    QString durationText(qint64 seconds) const;

    Ui_FileInfoDialog* m_ui;
    Core::DomainLocalizationManager m_localization;
    bool m_videoShown = false;
    bool m_audioShown = false;
};

} // namespace Gui
} // namespace Ordane
