#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/intrusive_ptr.hpp>

#include <QString>
#include <QWidget>
#include <QtGlobal>

#include "Sdk/Dialset/IPreset.h"
#include "Sdk/Frontdoor/PresetStorage.h"
#include "Sdk/Frontdoor/StreamInfoBase.h"
#include "Sdk/Keystone/Property.h"
#include "Sdk/Mintworks/TranscoderDataItemInfo.h"
#include "Sdk/Mintworks/TranscoderModel.h"

class QEvent;
class Ui_OutputSizeSlider;

// The popup in which the user sets one item's output size through the bitrate of one of its output streams: a
// slider from low to high quality, the expected file size, the quality word and the bitrate. Apply hands the
// engine a customized copy of the item's preset with that bitrate; Reset drops the item's customized preset. The
// main window owns one, shown as a Qt::Popup, so a click outside closes it without applying anything.
//
// Threads: GUI thread only.
class OutputSizeSlider : public QWidget {
    Q_OBJECT

public:
    // Maps slider positions to bitrates and back along a piecewise-linear scale that gives the region around the
    // default bitrate most of the slider: a quarter, half, the default and twice the default each have their tick.
    class SliderTicksBitrateConverter {
    public:
        // The default bitrate should lie in [minBitrate, maxBitrate]; the scale is monotonic then.
        void Initialize(int minTick, int maxTick, qint64 minBitrate, qint64 maxBitrate, qint64 defaultBitrate);
        qint64 GetBitrate(int tick) const;
        // The inverse of GetBitrate: GetPosition(GetBitrate(t)) is t wherever the scale rises.
        int GetPosition(qint64 bitrate) const;

    private:
        // One straight stretch of the scale, from its start tick to its end tick.
        struct Segment {
            int startTick;
            int endTick;
            qint64 startBitrate;
            double slope;  // bits per second per tick
        };
        static constexpr int SEGMENT_COUNT = 5;
        Segment GetSegment(int index) const;
        static qint64 Evaluate(const Segment& segment, int tick);

        int m_quarterTick = 0;
        int m_halfTick = 0;
        int m_defaultTick = 0;
        int m_doubleTick = 0;
        int m_minTick = 0;
        int m_maxTick = 0;
        qint64 m_defaultBitrate = 0;
        qint64 m_minBitrate = 0;
        qint64 m_maxBitrate = 0;
    };

    // The storage is the main window's; the customized preset's name comes from PresetStorage::UserPresetName,
    // which needs no storage, so the popup keeps nothing of it.
    OutputSizeSlider(TranscoderModel& model,
                     const boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage>& presetStorage, QWidget* parent);
    ~OutputSizeSlider() override;

    // Loads the item and fills the popup; hides it for an unknown item or one whose bitrates cannot be read.
    void SetItemUid(const std::string& uid);

    // The lowest and highest bitrate among a constraint's allowed values (int64 properties), or the range of the
    // stream type when they name no range: 64000-320000 for audio, 100000-500000000 for anything else.
    static std::pair<qint64, qint64> GetBitrateRange(const std::vector<Ordane::Core::Property>& allowedValues,
                                                     const std::string& streamType);

protected:
    void changeEvent(QEvent* event) override;

private slots:
    void Accept();
    void Reset();
    void OnSliderValueChanged(int value);
    void OnFileSizeEdited();

private:
    // Reads the item's preset, stream and bitrates; may throw std::exception.
    void LoadDefaults();
    // The bitrate range of the chosen stream made from the effective preset; forceAuto asks for the preset's
    // automatic bitrate. (0, 0) without a stream.
    std::pair<long long, long long> GetBitrate(bool forceAuto) const;
    void GetMinMaxBitrate();
    void UpdateWarningMessage();
    void UpdateFileSizeEdit();
    void UpdateLabels();
    void UpdateResetButtonStatus();
    QString GetQuality() const;

    // The codec entry's key of the chosen stream type; empty for another type.
    std::string GetCodecKey() const;
    // Bytes: the chosen stream at the current bitrate and the rest of the output.
    qint64 GetSizeEstimate() const;
    // Places the slider at the current bitrate without counting it as a change.
    void PlaceSlider();

    std::unique_ptr<Ui_OutputSizeSlider> m_ui;
    TranscoderModel& m_model;
    TranscoderDataItemInfo m_item;
    boost::intrusive_ptr<const Ordane::Frontdoor::StreamInfoBase> m_stream;
    boost::intrusive_ptr<Ordane::Conf::IPreset> m_preset;
    // -1 when the item has no stream whose bitrate can be set.
    int m_streamIndex = -1;
    std::string m_streamType;
    qint64 m_defaultBitrate = 0;
    qint64 m_currentBitrate = 0;
    qint64 m_minBitrate = 0;
    qint64 m_maxBitrate = 0;
    // What the item's other streams add to the file, never below 0.
    qint64 m_restOfOutput = 0;
    qint64 m_durationSeconds = 0;
    // The user moved the slider or entered a size since the item was loaded.
    bool m_changed = false;
    // The chosen stream's codec entry carries a bitrate mode, and the preset has a default bitrate.
    bool m_adjustable = false;
    SliderTicksBitrateConverter m_converter;
    // The number the popup last wrote into the size field.
    QString m_sizeTextShown;
};
