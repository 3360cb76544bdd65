#pragma once
#include "app/dialogs/SmallDialogs.h"
