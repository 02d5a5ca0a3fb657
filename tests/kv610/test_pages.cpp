#include "Kv610Fixture.h"
