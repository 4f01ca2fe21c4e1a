#pragma once

// Holds the updates of the previews back for as long as it lives: while controls are
// filled from a look, their handlers store the values but rebuild nothing and leave the
// selection of the saved looks alone. Sperren nest; each restores the state it found.

namespace vespera {

class Aktualisierungssperre {
public:
    explicit Aktualisierungssperre(bool& gesperrt) : gesperrt_(gesperrt), vorher_(gesperrt)
    {
        gesperrt_ = true;
    }
    ~Aktualisierungssperre() { gesperrt_ = vorher_; }

    Aktualisierungssperre(const Aktualisierungssperre&) = delete;
    Aktualisierungssperre& operator=(const Aktualisierungssperre&) = delete;

private:
    bool& gesperrt_;
    bool vorher_;
};

} // namespace vespera
