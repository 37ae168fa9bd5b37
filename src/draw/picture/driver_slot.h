// Holds one driver of a family at a time.
#pragma once

#include <functional>
#include <memory>

#include "draw/picture/picture_file.h"

// Select keeps the last driver the factory made and reuses it while the type stays the same; a
// change of type or factory destroys it, and with it the pointer handed out.
template <class Driver>
class DriverSlot {
public:
    using Factory = std::function<std::unique_ptr<Driver>(PictureType)>;

    void SetFactory(Factory factory) {
        factory_ = std::move(factory);
        loaded_.reset();
    }

    Driver* Select(PictureType type) {
        // A failed load is not remembered, so the factory is asked again next time.
        if (!loaded_ || type != loadedType_) loaded_ = factory_ ? factory_(type) : nullptr;
        loadedType_ = type;
        return loaded_.get();
    }

private:
    Factory factory_;
    std::unique_ptr<Driver> loaded_;
    PictureType loadedType_{};
};
