/*
 * Turns each notification of the transcoder model into a self-contained call object and hands it
 * to one shared forwarder, which runs it on the target given at construction. The methods differ
 * only in the operation and arguments they bind; none filters, merges or reorders events, and none
 * touches the target directly.
 */
#include "Applications/Reelforge/List/TranscoderModelEventGUIAdapter.h"

#include <boost/bind/bind.hpp>

// boost::bind keeps copies of the arguments (the engine's objects may be gone when the call runs) and calls the
// interface's operation, so the target's own override runs.

TranscoderModelEventGUIAdapter::TranscoderModelEventGUIAdapter(ITranscoderModelEvent& target) : m_target(target) {}

void TranscoderModelEventGUIAdapter::OnModelStatusChanged()
{
    // The bound object holds a bare pointer and does not extend the target's life, so the target
    // must outlive any call still waiting to run.
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnModelStatusChanged, &m_target));
}

void TranscoderModelEventGUIAdapter::OnItemAdded(const std::string& uid)
{
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnItemAdded, &m_target, uid));
}

void TranscoderModelEventGUIAdapter::OnItemListAdded(const std::vector<std::string>& uids)
{
    // The whole list travels as one call, so a batch of three uids reaches the target as one
    // event, not three; an empty list is forwarded too.
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnItemListAdded, &m_target, uids));
}

void TranscoderModelEventGUIAdapter::OnItemChanged(const std::string& uid)
{
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnItemChanged, &m_target, uid));
}

void TranscoderModelEventGUIAdapter::OnItemRemoved(const std::string& uid)
{
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnItemRemoved, &m_target, uid));
}

void TranscoderModelEventGUIAdapter::OnItemPresetChanged(const std::string& uid)
{
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnItemPresetChanged, &m_target, uid));
}

void TranscoderModelEventGUIAdapter::OnItemProgressChanged(const std::string& uid, const Ordane::Progress& progress)
{
    // Each report carries its own copy of the progress, so two quick reports for one uid make two
    // calls with their own values.
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnItemProgressChanged, &m_target, uid, progress));
}

void TranscoderModelEventGUIAdapter::OnTotalProgressChanged(const Ordane::Progress& progress)
{
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnTotalProgressChanged, &m_target, progress));
}

void TranscoderModelEventGUIAdapter::OnTranscodingTaskComplete(const std::string& uid)
{
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnTranscodingTaskComplete, &m_target, uid));
}

void TranscoderModelEventGUIAdapter::OnTranscodingTaskAborted(const std::string& uid)
{
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnTranscodingTaskAborted, &m_target, uid));
}

void TranscoderModelEventGUIAdapter::OnTranscodingTaskCompositionCreated(const std::string& uid,
                                                                         const std::vector<std::string>& names)
{
    m_forwarder.Forward(
        boost::bind(&ITranscoderModelEvent::OnTranscodingTaskCompositionCreated, &m_target, uid, names));
}

void TranscoderModelEventGUIAdapter::OnAllTranscodingCompleted(bool isSuccess, const std::vector<std::string>& paths)
{
    // Forwarded whatever isSuccess says, with the flag and paths bound in the operation's
    // parameter order.
    m_forwarder.Forward(boost::bind(&ITranscoderModelEvent::OnAllTranscodingCompleted, &m_target, isSuccess, paths));
}
