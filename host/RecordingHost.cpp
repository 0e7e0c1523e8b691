/*
 * Hands over the recorded calls and leaves an empty record.
 */
#include "host/RecordingHost.h"

#include <utility>

RecordingHost::Calls RecordingHost::take() { return std::exchange(m_calls, Calls{}); }
