#pragma once
// What a scene that opens the starter-pack offer provides: the map keeps at
// most one offer, and the offer, once its closing animation has run, asks
// its parent owner to removeStarterPack() (a parent that is no owner just
// loses the offer).

class StarterPackOwner {
public:
    virtual ~StarterPackOwner();

    // Detaches the open offer from its parent and forgets it; nothing when
    // none is open.
    virtual void removeStarterPack() = 0;
};
