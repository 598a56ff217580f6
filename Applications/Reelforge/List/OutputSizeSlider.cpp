/*
 * Runs a popup that changes the output size of one list item by setting the bitrate of a single
 * output stream, the first video one or else the first audio one. SetItemUid has to succeed before
 * any edit, because it takes the item's snapshot, clones its preset and works out the default
 * bitrate, the limits, the duration and the size of the remaining streams. From then on the slider
 * and the size field both write m_currentBitrate, and the labels, the field and the slider are
 * redrawn from it. A nested converter maps slider ticks to bitrates and back on a scale centred on
 * the default bitrate. Accept writes the bitrate into the cloned preset and passes a further clone
 * to the engine, while Reset has the engine drop its customized preset and loads the item again.
 */
#include "Applications/Reelforge/List/OutputSizeSlider.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <QDoubleValidator>
#include <QEvent>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QSlider>
#include <boost/exception/diagnostic_information.hpp>
#include <boost/throw_exception.hpp>
#include <glog/logging.h>

#include "Core/Interfaces/AddStack.h"
#include "Gui/Frontkit/Base/ConnectionCheck.h"
#include "Gui/Frontkit/Base/UnitsAndMeasures.h"
#include "Gui/Frontkit/DesktopIntegration.h"
#include "Sdk/Dialset/FakeConstraintConsumer.h"
#include "Sdk/Dialset/IFormatCodec.h"
#include "Sdk/Frontdoor/CalculateBitrateRangeStream.h"
#include "Sdk/Mintworks/TranscoderDataItemQueries.h"
#include "Sdk/Tidbits/CreateDataHelper.h"
#include "ui_OutputSizeSlider.h"

using Ordane::Conf::IFormatCodec;
using Ordane::Conf::IPreset;
using Ordane::Core::Property;
using Ordane::Gui::CheckConnection;

namespace {

const long long kMicrosecondsPerSecond = 1000000;

// The bytes one unit of the size field stands for: the unit FormatFileSize chooses for a size of that many bytes.
double UnitOfSize(qint64 bytes)
{
    // Tried from the largest down, so the first match is the right unit: 734000000 bytes gives
    // 1e6, and an entry of 700 then means 700000000 bytes. Below 1000 the field counts single
    // bytes.
    for (const double unit : {1e12, 1e9, 1e6, 1e3}) {
        if (static_cast<double>(bytes) >= unit)
            return unit;
    }
    return 1;
}

} // namespace

// ---------------------------------------------------------------------------------------------------------------
// The converter.

void OutputSizeSlider::SliderTicksBitrateConverter::Initialize(int minTick, int maxTick, qint64 minBitrate,
                                                               qint64 maxBitrate, qint64 defaultBitrate)
{
    // Places four anchor ticks, for a quarter, half, one and two times the default bitrate, which
    // split the scale into five straight segments. They must stay in ascending order, since both
    // conversions search them from left to right. With ticks 0 to 1200, a default of 4000000 and
    // limits of 100000 and 500000000, the anchors are 200, 400, 600 and 900.
    m_minTick = minTick;
    m_maxTick = maxTick;
    m_minBitrate = minBitrate;
    m_maxBitrate = maxBitrate;
    m_defaultBitrate = defaultBitrate;

    const int range = maxTick - minTick;
    const double lowest = static_cast<double>(minBitrate);
    const double defaultRate = static_cast<double>(defaultBitrate);
    m_defaultTick = minTick + range / 2;
    // A minimum at or above a quarter of the default leaves no room for the first segment, so its
    // end collapses onto minTick. At or above half the default the second one collapses as well.
    if (lowest >= defaultRate * 0.25) {
        m_quarterTick = minTick;
        m_halfTick = lowest < defaultRate * 0.5 ? minTick + range / 4 : minTick;
    } else {
        m_quarterTick = minTick + range / 6;
        m_halfTick = m_quarterTick + range / 6;
    }
    // When twice the default reaches the maximum, the last segment is empty and the fourth one
    // runs up to maxTick.
    m_doubleTick = 2 * defaultBitrate < maxBitrate ? m_defaultTick + range / 4 : maxTick;
}

// Works out a segment's first tick, last tick, starting bitrate and slope on demand. It calls
// GetBitrate for some anchor ticks, and GetBitrate calls back here for a different segment, so the
// two recurse. This ends because segments 1 and 2 only look to the left and segment 3 only to the
// right.
OutputSizeSlider::SliderTicksBitrateConverter::Segment
OutputSizeSlider::SliderTicksBitrateConverter::GetSegment(int index) const
{
    const double defaultRate = static_cast<double>(m_defaultBitrate);
    // Each segment is only asked for when it has ticks of its own, so no division below is by zero.
    switch (index) {
    case 0:
        return {m_minTick, m_quarterTick, m_minBitrate,
                (defaultRate * 0.25 - static_cast<double>(m_minBitrate)) / (m_quarterTick - m_minTick)};
    case 1: {
        // Read from the scale rather than taken as a quarter of the default, because with an empty
        // first segment this one starts at the minimum. For a minimum of 1500000 and a default of
        // 4000000 it climbs from 1500000 to 2000000.
        const qint64 start = GetBitrate(m_quarterTick);
        return {m_quarterTick, m_halfTick, start,
                (defaultRate * 0.5 - static_cast<double>(start)) / (m_halfTick - m_quarterTick)};
    }
    case 2: {
        const qint64 start = GetBitrate(m_halfTick);
        return {m_halfTick, m_defaultTick, start,
                (defaultRate - static_cast<double>(start)) / (m_defaultTick - m_halfTick)};
    }
    case 3:
        // Whole bits per second per tick up to twice the default.
        return {m_defaultTick, m_doubleTick, m_defaultBitrate,
                static_cast<double>((GetBitrate(m_doubleTick) - m_defaultBitrate) / (m_doubleTick - m_defaultTick))};
    default:
        // In the example with ticks 0 to 1200 this is (500000000 - 8000000) / 300, or 1640000 per
        // tick, against 13333 per tick in the segment before it.
        return {m_doubleTick, m_maxTick, 2 * m_defaultBitrate,
                static_cast<double>(m_maxBitrate - 2 * m_defaultBitrate) / (m_maxTick - m_doubleTick)};
    }
}

qint64 OutputSizeSlider::SliderTicksBitrateConverter::Evaluate(const Segment& segment, int tick)
{
    // The cast cuts off the fraction, so adding 0.5 first rounds a non-negative bitrate to the
    // nearest whole number.
    return static_cast<qint64>((tick - segment.startTick) * segment.slope + static_cast<double>(segment.startBitrate) +
                               0.5);
}

qint64 OutputSizeSlider::SliderTicksBitrateConverter::GetBitrate(int tick) const
{
    // The two ends are answered without a segment, so they give exactly the limits, and ticks
    // outside the scale are clamped to them.
    if (tick <= m_minTick)
        return m_minBitrate;
    if (tick >= m_maxTick)
        return m_maxBitrate;
    if (tick <= m_quarterTick)
        return Evaluate(GetSegment(0), tick);
    if (tick <= m_halfTick)
        return Evaluate(GetSegment(1), tick);
    if (tick <= m_defaultTick)
        return Evaluate(GetSegment(2), tick);
    // The comparison must stay strict. Segment 3 asks for the bitrate at m_doubleTick to get its
    // slope, and with "<=" that request would come back to segment 3 and never end.
    if (tick < m_doubleTick)
        return Evaluate(GetSegment(3), tick);
    return Evaluate(GetSegment(4), tick);
}

// The inverse of GetBitrate, rounded to the nearest tick. With the anchors 200, 400, 600 and 900,
// a bitrate of 1500000 lies in segment 1, which starts at 1000000 and rises 5000 per tick, so it
// gives 500000 / 5000 + 200 = 300.
int OutputSizeSlider::SliderTicksBitrateConverter::GetPosition(qint64 bitrate) const
{
    if (bitrate <= m_minBitrate)
        return m_minTick;
    if (bitrate >= m_maxBitrate)
        return m_maxTick;
    // The segment whose bitrates hold this one: the first that ends above it.
    const int ends[] = {m_quarterTick, m_halfTick, m_defaultTick, m_doubleTick};
    int index = 0;
    // An empty segment is stepped over here: its end tick has the minimum bitrate, and the bitrate
    // is above that by now.
    while (index < SEGMENT_COUNT - 1 && bitrate >= GetBitrate(ends[index]))
        ++index;
    const Segment segment = GetSegment(index);
    // Whole bits per tick can round a short rise to a flat stretch, whose every tick has this bitrate.
    if (segment.slope <= 0)
        return segment.startTick;
    return static_cast<int>(static_cast<double>(bitrate - segment.startBitrate) / segment.slope + segment.startTick +
                            0.5);
}

// ---------------------------------------------------------------------------------------------------------------
// The popup.

OutputSizeSlider::OutputSizeSlider(TranscoderModel& model,
                                   const boost::intrusive_ptr<Ordane::Frontdoor::PresetStorage>&, QWidget* parent)
    : QWidget(parent), m_ui(std::make_unique<Ui_OutputSizeSlider>()), m_model(model)
{
    m_ui->setupUi(this);
    Ordane::Gui::RemoveMacFocusBorder(m_ui->fileSizeEdit);
    CheckConnection(connect(m_ui->okButton, &QPushButton::clicked, this, &OutputSizeSlider::Accept), "Apply");
    CheckConnection(connect(m_ui->resetButton, &QPushButton::clicked, this, &OutputSizeSlider::Reset), "Reset");
    CheckConnection(connect(m_ui->qualitySlider, &QSlider::valueChanged, this, &OutputSizeSlider::OnSliderValueChanged),
                    "the quality slider");
    CheckConnection(connect(m_ui->fileSizeEdit, &QLineEdit::editingFinished, this, &OutputSizeSlider::OnFileSizeEdited),
                    "the size field");
    // With StrongFocus the slider takes the focus by click as well as by Tab, which ends an edit
    // in the size field and lets it send editingFinished.
    m_ui->qualitySlider->setFocusPolicy(Qt::StrongFocus);
    // The field shows FormatFileSize's numbers, which are written with the C locale's rules in every language.
    auto* validator = new QDoubleValidator(0, std::pow(2.0, 64), 2, this);
    validator->setLocale(QLocale::c());
    m_ui->fileSizeEdit->setValidator(validator);
}

OutputSizeSlider::~OutputSizeSlider() = default;

// The order matters: LoadDefaults fills the state that the update calls read. An unknown uid or an
// exception while loading hides the popup instead of showing it half filled.
void OutputSizeSlider::SetItemUid(const std::string& uid)
{
    m_item = m_model.GetItem(uid);
    if (m_item.GetUid().empty()) {
        LOG(ERROR) << "Data item with uid " << uid << " is ivalid";
        hide();
        return;
    }
    try {
        LoadDefaults();
    } catch (const std::exception& error) {
        LOG(ERROR) << "An exception has been caught while loading bitrate information. Output file size slider will "
                      "be inaccessible. Details: "
                   << boost::diagnostic_information(error, true);
        hide();
        return;
    }
    UpdateWarningMessage();
    UpdateFileSizeEdit();
    PlaceSlider();
    UpdateLabels();
    UpdateResetButtonStatus();
}

std::pair<qint64, qint64> OutputSizeSlider::GetBitrateRange(const std::vector<Property>& allowedValues,
                                                            const std::string& streamType)
{
    // These starting values make an empty list end with highest below lowest, which leads to the
    // fallback ranges.
    qint64 lowest = std::numeric_limits<qint64>::max();
    qint64 highest = 0;
    for (const Property& value : allowedValues) {
        lowest = std::min<qint64>(lowest, value.GetInt64());
        highest = std::max<qint64>(highest, value.GetInt64());
    }
    // A single allowed value gives no range either, as lowest equals highest, so it also gets the
    // fallback for its stream type. The values 96000, 128000 and 256000 give 96000 to 256000.
    if (highest > lowest)
        return {lowest, highest};
    if (streamType == IPreset::STREAM_TYPE_AUDIO)
        return {64000, 320000};
    return {100000, 500000000};
}

void OutputSizeSlider::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        m_ui->retranslateUi(this);
    QWidget::changeEvent(event);
}

void OutputSizeSlider::Accept()
{
    if (m_streamIndex == -1) {
        hide();
        return;
    }
    // A size typed without Return counts too.
    OnFileSizeEdited();
    // Without an edit the item keeps its preset, so merely opening the popup and applying does not
    // turn it into a customized one.
    if (!m_changed) {
        hide();
        return;
    }
    try {
        Property description = m_preset->GetStreamDescription(static_cast<std::uint32_t>(m_streamIndex));
        Property& codec = description.SetChild(GetCodecKey());
        // The mode has to change along with the bitrate: the stream may have been in another mode,
        // such as the automatic one that GetBitrate(true) uses to find the default.
        codec.SetChildT(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_CBR);
        codec.SetChildT(IFormatCodec::TAG_BITRATE, static_cast<long long>(m_currentBitrate));
        m_preset->SetStreamDescription(static_cast<std::uint32_t>(m_streamIndex), description);
        // The new name is built from the item's individual preset if it has one, otherwise from
        // its general preset.
        const TranscoderModel::PresetPtr base =
            m_item.GetIndividualPreset() ? m_item.GetIndividualPreset() : m_item.GetGeneralPreset();
        m_preset->SetName(Ordane::Frontdoor::PresetStorage::UserPresetName(base));
        m_preset->AddTag(IPreset::KEY_USER_PRESET);
        // UpdateResetButtonStatus looks for this tag, so Reset is available when an item with an
        // applied size is opened again.
        m_preset->AddTag(IPreset::IS_TEMPORARY);
        m_preset->RemoveTag(IPreset::KEY_DEFAULT_PRESET);
        // The engine reads its preset on its own threads: it gets a copy that nobody changes.
        m_model.UpdateCustomizedPresetForItem(m_item.GetUid(), m_preset->Clone());
    } catch (const std::exception& error) {
        LOG(ERROR) << "The output size of item " << m_item.GetUid()
                   << " could not be applied: " << boost::diagnostic_information(error, true);
    }
    hide();
}

void OutputSizeSlider::Reset()
{
    // Kept in a string of its own, since SetItemUid takes a reference and replaces m_item while
    // still using the uid.
    const std::string uid = m_item.GetUid();
    try {
        m_model.ResetCustomizedPresetForItem(uid);
    } catch (const std::exception& error) {
        LOG(ERROR) << "The output size of item " << uid
                   << " could not be reset: " << boost::diagnostic_information(error, true);
    }
    // Runs even after a failed reset, so the popup shows what the engine holds now and drops an
    // edit that was not applied.
    SetItemUid(uid);
}

void OutputSizeSlider::OnSliderValueChanged(int value)
{
    // Runs for the user's moves only, because PlaceSlider disconnects it while it sets the value.
    m_currentBitrate = m_converter.GetBitrate(value);
    m_changed = true;
    UpdateLabels();
    UpdateFileSizeEdit();
    UpdateResetButtonStatus();
}

void OutputSizeSlider::OnFileSizeEdited()
{
    // The popup's own text is no entry: read back, its rounding would move the bitrate.
    const QString text = m_ui->fileSizeEdit->text();
    if (text == m_sizeTextShown)
        return;
    bool isNumber = false;
    double number = QLocale::c().toDouble(text, &isNumber);
    // Apply calls this method directly, so the text may be empty or incomplete. It then counts as
    // size 0, which ends up as the minimum bitrate.
    if (!isNumber || !std::isfinite(number))
        number = 0;
    // The unit comes from the estimate before this edit, the one whose suffix stands beside the
    // field. It has to be read before m_currentBitrate changes.
    const double bytes = number * UnitOfSize(GetSizeEstimate());
    if (m_durationSeconds > 0) {
        // The inverse of GetSizeEstimate: 159600000 bytes with 9600000 for the other streams and
        // 600 seconds give 150000000 * 8 / 600 = 2000000 bits per second.
        const double bitrate =
            (bytes - static_cast<double>(m_restOfOutput)) * 8 / static_cast<double>(m_durationSeconds);
        // Clamped as a double first: a size far out of range would not fit the integer.
        m_currentBitrate = static_cast<qint64>(
            std::clamp(bitrate, static_cast<double>(m_minBitrate), static_cast<double>(m_maxBitrate)));
    } else {
        // No bitrate follows from a size without a duration.
        m_currentBitrate = m_minBitrate;
    }
    m_changed = true;
    UpdateLabels();
    PlaceSlider();
    // Writes back the size that the clamped bitrate really gives, so an entry out of range is
    // corrected in view. It also renews m_sizeTextShown, so a second editingFinished for the same
    // text does nothing.
    UpdateFileSizeEdit();
    UpdateResetButtonStatus();
}

void OutputSizeSlider::LoadDefaults()
{
    m_changed = false;
    const TranscoderModel::PresetPtr effective = m_item.GetPreset();
    if (!effective)
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::invalid_argument("The item has no preset")));
    m_preset = effective->Clone();

    const Ordane::Frontdoor::ConstStreamInfoList video = m_item.GetEnabledVideoStreams();
    const Ordane::Frontdoor::ConstStreamInfoList audio = m_item.GetEnabledAudioStreams();
    const std::vector<std::uint32_t> videoOutputs = m_preset->GetStreamIndices(IPreset::STREAM_TYPE_VIDEO);
    const std::vector<std::uint32_t> audioOutputs = m_preset->GetStreamIndices(IPreset::STREAM_TYPE_AUDIO);
    // The type needs both an enabled source stream and an output stream in the preset. A video
    // preset for a source with sound only therefore falls through to audio.
    if (!video.empty() && !videoOutputs.empty()) {
        m_streamIndex = static_cast<int>(videoOutputs.front());
        m_streamType = IPreset::STREAM_TYPE_VIDEO;
        m_stream = video.front();
    } else if (!audio.empty() && !audioOutputs.empty()) {
        m_streamIndex = static_cast<int>(audioOutputs.front());
        m_streamType = IPreset::STREAM_TYPE_AUDIO;
        m_stream = audio.front();
    } else {
        // m_streamType and m_stream keep their earlier values here, so code that uses them has to
        // test m_streamIndex for -1 first.
        m_streamIndex = -1;
    }

    // Both bitrates need the stream chosen above, and GetMinMaxBitrate needs the default, which it
    // clamps and gives to the converter.
    m_defaultBitrate = GetBitrate(true).second;
    m_currentBitrate = GetBitrate(false).second;
    GetMinMaxBitrate();
    // Whole seconds, rounded down. Media shorter than one second gets 0, for which
    // OnFileSizeEdited has a branch of its own.
    m_durationSeconds = m_model.GetMediaDuration(m_item.GetUid()) / kMicrosecondsPerSecond;
    // The other streams' share; the estimates of different streams may disagree, never below nothing.
    const qint64 rest =
        (GetTranscoderDataItemTotalOutputBitrate(m_item).second - m_currentBitrate) * m_durationSeconds / 8;
    m_restOfOutput = std::max<qint64>(rest, 0);

    const std::string codecKey = GetCodecKey();
    // Without a default bitrate the scale has no middle, and Apply could write 0.
    m_adjustable = m_streamIndex != -1 && !codecKey.empty() && m_defaultBitrate > 0 &&
                   m_preset->GetStreamDescription(static_cast<std::uint32_t>(m_streamIndex))[codecKey].ChildExists(
                       IFormatCodec::TAG_BITRATE_MODE);
}

// With forceAuto the stream is calculated as if its mode were the automatic one, which gives the
// default bitrate; without it the result follows the preset's own settings. Callers here use the
// second number of the pair.
std::pair<long long, long long> OutputSizeSlider::GetBitrate(bool forceAuto) const
{
    if (m_streamIndex == -1)
        return {0, 0};
    const TranscoderModel::PresetPtr effective = m_item.GetPreset();
    Property description = effective->GetStreamDescription(static_cast<std::uint32_t>(m_streamIndex));
    const std::string codecKey = GetCodecKey();
    Property* codec = codecKey.empty() ? nullptr : description.FindChild(codecKey);
    if (forceAuto && codec && codec->ChildExists(IFormatCodec::TAG_BITRATE_MODE))
        codec->SetChildT(IFormatCodec::TAG_BITRATE_MODE, IFormatCodec::TAG_BITRATE_MODE_CBR_AUTO);
    return Ordane::Frontdoor::CalculateBitrateRangeStream(m_stream, effective->GetProperty(), description);
}

void OutputSizeSlider::GetMinMaxBitrate()
{
    if (m_streamIndex == -1)
        return;
    std::vector<Property> allowedValues;
    const std::string codecKey = GetCodecKey();
    if (!codecKey.empty()) {
        const Property description = m_preset->GetStreamDescription(static_cast<std::uint32_t>(m_streamIndex));
        const std::string codecId = description[codecKey][IFormatCodec::TAG_CODEC_ID].GetString();
        const auto helper = Ordane::Conf::CreateDataHelper(codecKey, codecId);
        const Ordane::Conf::ParameterConstraints& constraints = helper->GetParameterConstraints();
        // A codec without a constraint on its bitrate leaves allowedValues empty, and
        // GetBitrateRange then falls back on the stream type.
        const auto bitrate = constraints.find(IFormatCodec::TAG_BITRATE);
        if (bitrate != constraints.end()) {
            const auto consumer = Ordane::Conf::FakeConstraintConsumer::Create();
            bitrate->second->Describe(*consumer);
            allowedValues = consumer->GetAllowedValues();
        }
    }
    const std::pair<qint64, qint64> range = GetBitrateRange(allowedValues, m_streamType);
    m_minBitrate = range.first;
    m_maxBitrate = range.second;
    // A default outside the range would break the scale's order.
    if (m_defaultBitrate > 0)
        m_defaultBitrate = std::clamp(m_defaultBitrate, m_minBitrate, m_maxBitrate);
    m_converter.Initialize(m_ui->qualitySlider->minimum(), m_ui->qualitySlider->maximum(), m_minBitrate, m_maxBitrate,
                           m_defaultBitrate);
}

void OutputSizeSlider::UpdateWarningMessage()
{
    // Both cases disable the controls. The missing stream is tested first for the text, because
    // m_adjustable is false then too.
    const bool warning = m_streamIndex == -1 || !m_adjustable;
    if (warning)
        m_ui->warningLabel->setText(m_streamIndex == -1
                                        ? tr("<b>The are no media streams in output file</b>")
                                        : tr("<b>Sorry, You can not change output size for such format</b>"));
    m_ui->warningLabel->setVisible(warning);
    m_ui->content->setEnabled(!warning);
    m_ui->content->adjustSize();
    adjustSize();
}

void OutputSizeSlider::UpdateFileSizeEdit()
{
    const QString text =
        Ordane::Gui::FormatFileSize(static_cast<unsigned long long>(GetSizeEstimate()), -1);
    // The formatted size is split at its spaces, the number going to the field and the unit to the
    // label. The number is remembered so that OnFileSizeEdited can tell it from an entry by the
    // user.
    m_sizeTextShown = text.left(text.indexOf(QLatin1Char(' ')));
    m_ui->fileSizeEdit->setText(m_sizeTextShown);
    m_ui->sizeSuffixLabel->setText(text.mid(text.lastIndexOf(QLatin1Char(' ')) + 1));
}

void OutputSizeSlider::UpdateLabels()
{
    m_ui->qualityLabel->setText(GetQuality());
    m_ui->bitrateLabel->setText(Ordane::Gui::FormatBitrate(m_currentBitrate));
}

void OutputSizeSlider::UpdateResetButtonStatus()
{
    m_ui->resetButton->setEnabled(m_preset->HasTag(IPreset::IS_TEMPORARY) || m_changed);
}

QString OutputSizeSlider::GetQuality() const
{
    // No stream to adjust.
    if (m_defaultBitrate == 0)
        return tr("Undefined");
    // The steps match the converter's anchors, so the label changes where the slider passes them.
    // For a default of 4000000, a bitrate of 1500000 has the ratio 0.375 and counts as "Normal".
    const double ratio = static_cast<double>(m_currentBitrate) / static_cast<double>(m_defaultBitrate);
    if (ratio <= 0.25)
        return tr("Low");
    if (ratio <= 0.5)
        return tr("Normal");
    if (ratio <= 1)
        return tr("Good");
    if (ratio <= 2)
        return tr("High");
    return tr("Best");
}

std::string OutputSizeSlider::GetCodecKey() const
{
    if (m_streamType == IPreset::STREAM_TYPE_VIDEO)
        return IPreset::KEY_FILTER_VIDEO_CODEC;
    if (m_streamType == IPreset::STREAM_TYPE_AUDIO)
        return IPreset::KEY_FILTER_AUDIO_CODEC;
    return std::string();
}

qint64 OutputSizeSlider::GetSizeEstimate() const
{
    // Multiplied before the division by 8 to lose no more than a fraction of a byte: 600 * 2000000
    // / 8 + 9600000 gives 159600000 bytes.
    return m_durationSeconds * m_currentBitrate / 8 + m_restOfOutput;
}

void OutputSizeSlider::PlaceSlider()
{
    // Disconnected while the value is set, as the slot would otherwise mark the item as changed
    // and replace the exact bitrate with that of the nearest tick.
    disconnect(m_ui->qualitySlider, &QSlider::valueChanged, this, &OutputSizeSlider::OnSliderValueChanged);
    m_ui->qualitySlider->setValue(m_converter.GetPosition(m_currentBitrate));
    CheckConnection(connect(m_ui->qualitySlider, &QSlider::valueChanged, this, &OutputSizeSlider::OnSliderValueChanged),
                    "the quality slider");
}
