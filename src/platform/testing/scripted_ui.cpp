#include "platform/testing/scripted_ui.h"
