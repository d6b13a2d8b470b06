/*
 * Holds the sets of extensions by which files are accepted. The two unions are computed at program
 * start, from top to bottom, so each must stay below the sets it is built from. Initialisers of
 * globals in other files must not read these sets, as the order between files is not fixed.
 */
#include "models/media_extensions.h"

// Defined in one file so that the union is built after its two parts.
const QSet<QString> SUPPORTED_AUDIO_EXT{
    "3ga", "669", "a52", "aac", "ac3",  "adt",  "adts", "aif", "aifc", "aiff", "amb",  "amr", "aob", "ape",
    "au",  "awb", "caf", "dts", "flac", "it",   "kar",  "m4a", "m4b",  "m4p",  "m5p",  "mka", "mlp", "mod",
    "mpa", "mp1", "mp2", "mp3", "mpc",  "mpga", "mus",  "oga", "ogg",  "oma",  "opus", "qcp", "ra",  "rmi",
    "s3m", "sid", "spx", "tak", "thd",  "tta",  "voc",  "vqf", "w64",  "wav",  "wma",  "wv",  "xa",  "xm",
};

const QSet<QString> SUPPORTED_VIDEO_EXT{
    "3g2", "3gp",  "3gp2", "3gpp", "amv", "asf",  "avi",   "bik",   "crf",   "divx", "drc",  "dv",   "dvr-ms",
    "evo", "f4v",  "flv",  "gvi",  "gxf", "iso",  "m1v",   "m2v",   "m2t",   "m2ts", "m4v",  "mkv",  "mov",
    "mp2", "mp2v", "mp4",  "mp4v", "mpe", "mpeg", "mpeg1", "mpeg2", "mpeg4", "mpg",  "mpv2", "mts",  "mtv",
    "mxf", "mxg",  "nsv",  "nuv",  "ogg", "ogm",  "ogv",   "ogx",   "ps",    "rec",  "rm",   "rmvb", "rpl",
    "thp", "tod",  "ts",   "tts",  "txd", "vob",  "vro",   "webm",  "wm",    "wmv",  "wtv",  "xesc",
};

const QSet<QString> SUPPORTED_MEDIA_EXT = SUPPORTED_AUDIO_EXT + SUPPORTED_VIDEO_EXT;

// Lookups are case-sensitive, so a caller has to lower the case first: "JPG" is not found.
const QSet<QString> SUPPORTED_IMAGE_EXT{"bmp", "gif", "jpeg", "jpg", "png"};

const QSet<QString> SUPPORTED_FILE_EXT = SUPPORTED_MEDIA_EXT + SUPPORTED_IMAGE_EXT;
