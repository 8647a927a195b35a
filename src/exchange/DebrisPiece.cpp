#include "exchange/DebrisPiece.h"

void DebrisPiece::reset()
{
    age = 0.0;
    ageFrames = 0;
    handedOver = false;
    actorCreated = false;
    actor.reset();
}
