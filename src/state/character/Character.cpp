#include "state/character/Character.h"
