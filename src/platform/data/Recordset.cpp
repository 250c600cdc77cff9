#include "platform/data/Recordset.h"
