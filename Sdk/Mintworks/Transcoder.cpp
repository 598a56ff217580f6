/*
 * Starts, replaces and stops the one conversion run over the item model. Start checks that it may
 * run, takes a plan from m_runHost, gathers the options from settings, model and codec policies,
 * and only then swaps the old run for a new one. An analysis queue must be set before Start, and
 * m_runHost is told of each run before it starts and before it is destroyed.
 */
#include "Sdk/Mintworks/Transcoder.h"

#include <stdexcept>
#include <string>

#include <boost/throw_exception.hpp>

#include "Core/Interfaces/AddStack.h"
#include "Sdk/Mintworks/MediaInfoExtractorQueueAnalyser.h"
#include "Sdk/Mintworks/NothingToConvertException.h"
#include "Sdk/Mintworks/Settings.h"
#include "Sdk/Overseer/Overseer.h"

std::string Transcoder::DeinterlaceFilterOf(const Ordane::Gui::ISettingsManager& settings)
{
    const std::string method = settings.GetString(Settings::deinterlaceMethod, Settings::deinterlaceMethodDefault);
    // Any value other than "standard", an unknown one included, selects the double-rate filter.
    return method == Settings::deinterlaceMethodStandard ? DEINTERLACE_FILTER_STANDARD : DEINTERLACE_FILTER_DOUBLE_FPS;
}

Transcoder::Transcoder(Ordane::Gui::ISettingsManager& settings, const PreviewParams& preview)
    : m_settings(settings), m_runHost(m_model)
{
    m_model.SetPreviewParams(preview.width, preview.height, preview.percent, preview.limitMs);
}

Transcoder::~Transcoder()
{
    if (m_run) {
        // The order matters: m_runHost lets go of the run while it still exists, so it is never
        // left with a pointer to a destroyed one.
        m_run->Stop();
        m_runHost.SetTranscodingRun(nullptr);
        m_run.reset();
    }
}

void Transcoder::SetMediaInfoExtractionQueue(
    const boost::intrusive_ptr<Ordane::Frontdoor::MediaInfoExtractorQueue>& queue)
{
    // The flag is set last, so if this throws on the first call, ReadyToStart stays false.
    m_model.SetAnalyser(std::make_shared<MediaInfoExtractorQueueAnalyser>(queue));
    m_hasAnalysisQueue = true;
}

bool Transcoder::ReadyToStart() const
{
    return m_hasAnalysisQueue && (!m_run || m_run->IsFinished());
}

void Transcoder::Start()
{
    if (!ReadyToStart())
        BOOST_THROW_EXCEPTION(Ordane::AddStack(std::logic_error(
            m_hasAnalysisQueue ? "A conversion is already running" : "The transcoder has no analysis queue yet")));
    // Replacing the run joins its worker, which cannot join itself.
    if (m_run && m_run->IsWorkerThread())
        BOOST_THROW_EXCEPTION(
            Ordane::AddStack(std::logic_error("A conversion cannot be started from its own reports")));
    // Planned before anything is replaced: when the plan is empty and Start throws, the last run
    // is still in place.
    const TranscodingRunPlan plan = m_runHost.PlanRun();
    if (plan.items.empty())
        BOOST_THROW_EXCEPTION(Ordane::AddStack(
            NothingToConvertException()
            << Ordane::TagDescription("There are no files to be converted: no checked item can be converted")));

    // The options are fixed here for the whole run; settings changed later count from the next
    // Start.
    TranscodingRun::Options options;
    options.multiCore =
        m_settings.GetBool(Settings::enableMultiCoreSupport, Settings::enableMultiCoreSupportDefault);
    options.itemsAtOnce = m_itemsAtOnce;
    options.overwrite = m_settings.GetBool(Settings::overWriteExistingFiles, Settings::overWriteExistingFilesDefault);
    options.autoDeinterlace =
        m_settings.GetBool(Settings::enableAutoDeinterlace, Settings::enableAutoDeinterlaceDefault);
    options.deinterlaceMethod = DeinterlaceFilterOf(m_settings);
    options.decoderPolicy = Ordane::Core::Overseer::Instance().GetDecoderCodecPolicy();
    options.encoderPolicy = Ordane::Core::Overseer::Instance().GetEncoderCodecPolicy();
    options.lossless = m_model.IsLosslessConversionEnabled();

    // The finished run's worker is joined here; at most it is still reporting its end.
    m_runHost.SetTranscodingRun(nullptr);
    m_run = std::make_unique<TranscodingRun>(m_runHost, plan, options);
    // Registered before Start, so m_runHost knows the run by the time its worker can report.
    m_runHost.SetTranscodingRun(m_run.get());
    m_run->Start();
}

void Transcoder::Stop()
{
    // The run object is kept, so ReadyToStart goes on asking it whether it has finished.
    if (m_run)
        m_run->Stop();
}
