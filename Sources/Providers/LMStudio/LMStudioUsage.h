#pragma once

#include "Model/LocalRuntimeReading.h"

#include <QByteArrayView>

// LM Studio's model listing (GET api/v1/models): what is loaded, one reading model per loaded
// instance of a language model. Pure; callable from any thread.
namespace LMStudioUsage {

// The listing as a reading, sorted by instance name. The answer is read as a whole: a body
// that is not the listing, or any instance without a name, with a name seen before, with a
// negative size or a context length of 0 or less, throws LMStudioError::invalidResponse().
LocalRuntimeReading parse(QByteArrayView body);

}
