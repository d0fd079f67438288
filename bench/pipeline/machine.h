// The machine a measurement ran on, for the report beside its figures.
#pragma once

#include <string>

namespace pipeline {

std::string loadAverage();  // the 1, 5 and 15 minute load averages
std::string cpuModel();
std::string coresAllowed();  // the cores this process may run on, as a list, and how many

}  // namespace pipeline
