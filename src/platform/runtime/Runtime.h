#pragma once
// The whole language runtime: values, conversions, text and date functions, Format, comparison
// and the runtime's errors.
#include "platform/runtime/Comparison.h"
#include "platform/runtime/Conversions.h"
#include "platform/runtime/Date.h"
#include "platform/runtime/Dates.h"
#include "platform/runtime/Format.h"
#include "platform/runtime/RuntimeError.h"
#include "platform/runtime/Strings.h"
#include "platform/runtime/Variant.h"
