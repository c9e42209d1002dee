/*
 * Lets a script call a host callback by name with plain words as arguments. A table maps the name
 * to a wrapper that checks the number of words, converts them to the callback's own parameter
 * types and calls it. Two names are handled outside the table, because one returns text and the
 * other needs the playthrough's host.
 */
#include "Commands.h"

#include "foundation/HostCallbacks.h"

namespace play {
namespace {

// For a bool, "true" and a number other than zero count as true, so "2" is true and "0" is false.
template <typename T>
T convert(const std::string& word) {
    if constexpr (std::is_same_v<T, std::string>)
        return word;
    else if constexpr (std::is_same_v<T, bool>)
        return word == "true" || (word != "false" && toInteger(word) != 0);
    else
        return static_cast<T>(toInteger(word));
}

using Sender = std::function<void(Arguments)>;

/// Calls `callback` with each word converted to the type of its parameter.
template <typename... Parameters>
Sender sender(void (*callback)(Parameters...)) {
    return [callback](Arguments words) {
        // The words are indexed without a check below, so the count must match exactly.
        if (words.size() != sizeof...(Parameters))
            throw Failure("this callback takes " + std::to_string(sizeof...(Parameters)) + " arguments");
        // The index sequence pairs words[0] with the first parameter and so on. Stripping const
        // and reference lets a const string reference be converted as a plain string.
        [&]<std::size_t... Index>(std::index_sequence<Index...>) {
            callback(convert<std::remove_cvref_t<Parameters>>(words[Index])...);
        }
        (std::index_sequence_for<Parameters...>{});
    };
}

} // namespace

std::string sendCallback(Playthrough& playthrough, const std::string& name, Arguments arguments) {
    using namespace slots::callbacks;
    static const std::map<std::string, Sender> senders{
        {"setParseUserId", sender(setParseUserId)},
        {"setUserSettingString", sender(setUserSettingString)},
        {"setUserSettingInteger", sender(setUserSettingInteger)},
        {"openGameParseId", sender(openGameParseId)},
        {"otvetBonusTimeId", sender(otvetBonusTimeId)},
        {"collectBonusEndRequest", sender(collectBonusEndRequest)},
        {"downloadAtlasEnded", sender(downloadAtlasEnded)},
        {"downloadAtlasError", sender(downloadAtlasError)},
        {"openUpdateWindow", sender(openUpdateWindow)},
        {"completeBuyInApp", sender(completeBuyInApp)},
        {"completeLoadInApp", sender(completeLoadInApp)},
        {"iSopenBanner", sender(iSopenBanner)},
        {"completeOfferWall", sender(completeOfferWall)},
        {"autorizeVKcomplete", sender(autorizeVKcomplete)},
        {"autorizeVKerror", sender(autorizeVKerror)},
    };
    // A Sender returns nothing, so the one callback with an answer is called directly. With a
    // wrong number of words it falls through to the complaint at the end.
    if (name == "numberToName" && arguments.size() == 1)
        return numberToName(convert<int>(arguments[0])) + '\n';
    if (name == "startTimer")
        startTimer(playthrough.host());
    else if (const auto found = senders.find(name); found != senders.end())
        found->second(arguments);
    else
        throw Failure("no such callback: " + name);
    return "";
}

} // namespace play
