/*
 * Turns an error number into a sentence by searching a table of English and Chinese texts. The
 * user's language picks the text, which is converted from UTF-8 to GBK on the way out.
 */
#include "platform/media/mci/mci_codes.h"

#include "platform/text/gbk.h"

namespace platform {
namespace {

struct ErrorText {
    int32_t number;
    const char* english;
    const char* chinese;
};

// The table is searched from the front, so its order is free, but a number entered twice would
// only give its first text.
constexpr ErrorText kErrorTexts[] = {
    {MCIERR_INVALID_DEVICE_ID, "The media device is not open.", "媒体设备没有打开。"},
    {MCIERR_UNRECOGNIZED_COMMAND, "The media device does not know this command.", "媒体设备不能识别此命令。"},
    {MCIERR_HARDWARE, "There is no audio CD in the drive, or it cannot be read.",
     "光驱中没有音乐光盘，或者无法读取。"},
    {MCIERR_CANNOT_LOAD_DRIVER, "Sound and video cannot be played: the codec libraries are missing.",
     "无法播放声音和视频：缺少编解码库。"},
    {MCIERR_UNSUPPORTED_FUNCTION, "The media device cannot do this.", "媒体设备不支持此功能。"},
    {MCIERR_FILE_NOT_FOUND, "The media file cannot be found or opened.", "找不到或无法打开媒体文件。"},
    {MCIERR_DEVICE_NOT_READY, "The media device is not ready.", "媒体设备没有准备好。"},
    {MCIERR_EXTENSION_NOT_FOUND, "No media device plays files with this extension.",
     "没有媒体设备能播放此扩展名的文件。"},
    {MCIERR_OUTOFRANGE, "The position lies outside the medium.", "指定的位置超出了媒体的范围。"},
    {MCIERR_BAD_TIME_FORMAT, "The media device does not count in this unit.", "媒体设备不支持此时间格式。"},
    {MCIERR_INVALID_FILE, "The media file is damaged, or its format is not known.",
     "媒体文件已损坏，或者格式无法识别。"},
    {MCIERR_NO_WINDOW, "There is no window to play in.", "没有可用于播放的窗口。"},
};
// Both texts end where the number is to follow. The 0 here is not looked at, since this entry
// stands outside the table.
constexpr ErrorText kOtherError{0, "The medium cannot be played. Error number: ", "无法播放媒体。错误号："};

std::string InUserLanguage(const ErrorText& text) {
    return Utf8ToGbk(UserLanguageIsChinese() ? text.chinese : text.english);
}

}  // namespace

std::string MciErrorText(int32_t number) {
    for (const ErrorText& text : kErrorTexts) {
        if (text.number == number) return InUserLanguage(text);
    }
    // A number without an entry is shown as it is: in English, 300 ends the sentence with "Error
    // number: 300".
    return InUserLanguage(kOtherError) + std::to_string(number);
}

}  // namespace platform
