/*
 * Keeps the simulator's one shared state, built at first use.
 */
#include "simulator/SimulationState.h"

namespace orvane::simulator {

SimulationState &simulation()
{
    static SimulationState state;
    return state;
}

void resetSimulation() { simulation() = SimulationState{}; }

} // namespace orvane::simulator
