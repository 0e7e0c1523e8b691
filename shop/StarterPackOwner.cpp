/*
 * Holds the interface's one member with a body, its virtual destructor.
 */
#include "shop/StarterPackOwner.h"

StarterPackOwner::~StarterPackOwner() = default;
