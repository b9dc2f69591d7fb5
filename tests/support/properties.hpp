// Every property that the fuzzers check and the test suite replays: what must hold for any input.
#pragma once

#include "dialogue_properties.hpp"
#include "editor_properties.hpp"
#include "filter_properties.hpp"
#include "finder_properties.hpp"
#include "one_shot_properties.hpp"
#include "steps_properties.hpp"
