/*
 * Sends the four stream kinds handled here to one Edit as their common base, so a derived editor
 * writes its change once and need not know the kind.
 */
#include "Sdk/Frontdoor/StreamInfoEditor.h"

#include "Sdk/Frontdoor/StreamInfoAudio.h"
#include "Sdk/Frontdoor/StreamInfoComposite.h"
#include "Sdk/Frontdoor/StreamInfoSubtt.h"
#include "Sdk/Frontdoor/StreamInfoVideo.h"

namespace Ordane {
namespace Frontdoor {

void StreamInfoEditor::Visit(StreamInfoVideo& stream)
{
    Edit(stream);
}

void StreamInfoEditor::Visit(StreamInfoAudio& stream)
{
    Edit(stream);
}

void StreamInfoEditor::Visit(StreamInfoSubtt& stream)
{
    Edit(stream);
}

void StreamInfoEditor::Visit(StreamInfoComposite& stream)
{
    Edit(stream);
}

} // namespace Frontdoor
} // namespace Ordane
