/*
 * Holds the interface's one member with a body, its virtual destructor.
 */
#include "shop/ShopOwner.h"

ShopOwner::~ShopOwner() = default;
