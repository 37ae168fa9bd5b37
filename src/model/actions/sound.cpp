/*
 * Builds the property table of SoundSCRIPT once, the shared sound rows first and IconFile last.
 */
#include "model/actions/sound.h"

const PropertyTable& SoundSCRIPT::GetPropTable() const {
    static const PropertyTable table = WithSoundRows<SoundSCRIPT>({}, {"NoBreak", &SoundSCRIPT::noBreak})
                                           .With({{"IconFile", &SoundSCRIPT::iconFile, kFileNameProperty}});
    return table;
}
