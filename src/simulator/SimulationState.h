#pragma once

#include <array>
#include <string>

namespace orvane::simulator {

// The state of the virtual inverter that outlives its window: what the window's handlers and its
// tick share. Empty or zero at program start; nothing outside the virtual inverter touches it.
struct SimulationState {
    // "ON" run commanded, "OFF" stop commanded (the output ramps down), "Done" standstill; empty
    // until the window first loads.
    std::string SimRunState;
    // The FW terminal of a titan panel, and the latch of the start and stop impulse functions.
    std::string SimForwardState;
    // Simulated output frequency in Hz, never below 0.
    double SimOutputFrequency = 0;
    // The frequency the ramp moves toward, in Hz.
    double SimTargetFrequency = 0;
    // Entry f is 1 while an input terminal with function code f is active, else 0.
    std::array<int, 100> SimInputFunctions{};
    // 1 while SimFixedFrequency holds a multi-speed frequency that replaces the frequency source.
    int SimMultiSpeedActive = 0;
    // 1 while the jog is armed: SimFixedFrequency holds the jog frequency.
    int SimJogActive = 0;
    // The jog or multi-speed frequency, Hz.
    double SimFixedFrequency = 0;
    // 1 when any input terminal of the document carries the current-input select function (16).
    int SimCurrentSelectAssigned = 0;
};

// The one simulation state of the program.
SimulationState &simulation();

// Puts the simulation state back as at program start.
void resetSimulation();

} // namespace orvane::simulator
