#pragma once
// A wheel header that reaches up into the statistics: the layer check must name this line.
#include "errors/error.hpp"
#include "statistics/bet_catalogue.hpp"
