# Texts for file-system errors, in the order of the error table: item 2 is error -33,
# item 37 error -1307, item 38 any other error. Shown with the error number after them.

resource 'STR#' 2061 "File errors" {
  ""                                                     #  1
  "The folder is full."                                  #  2  -33
  "The disk is full."                                    #  3  -34
  "The disk could not be found."                         #  4  -35
  "The disk could not be read or written."               #  5  -36
  "The file name is not valid."                          #  6  -37
  "The file is not open."                                #  7  -38
  "The file ended sooner than expected."                 #  8  -39
  "A position before the start of the file was asked for."  #  9  -40
  "The file does not fit in memory."                     # 10  -41
  "Too many files are open."                             # 11  -42
  "The file could not be found."                         # 12  -43
  "The disk is write-protected."                         # 13  -44
  "The file is locked."                                  # 14  -45
  "The disk or the file is locked."                      # 15  -46
  "The file is in use."                                  # 16  -47
  "A file with that name already exists."                # 17  -48
  "The file is already open for writing."                # 18  -49
  "The file reference is not valid."                     # 19  -51
  "The position in the file could not be found."         # 20  -52
  "The disk is not available."                           # 21  -53
  "You are not allowed to open this file."               # 22  -54
  "The disk is already available."                       # 23  -55
  "The drive could not be found."                        # 24  -56
  "The disk is not in a format this program can read."   # 25  -57
  "The disk belongs to a file system this program cannot use."  # 26  -58
  "The file could not be renamed."                       # 27  -59
  "The disk's directory is damaged."                     # 28  -60
  "You are not allowed to write to this file."           # 29  -61
  "The file could not be found by its number."           # 30  -1300
  "The file number is already in use."                   # 31  -1301
  "The item is a folder, not a file."                    # 32  -1302
  "The files are on different disks."                    # 33  -1303
  "The folder changed while it was being read."          # 34  -1304
  "The disk's desktop information is damaged."           # 35  -1305
  "The source and the destination are the same file."    # 36  -1306
  "The file number is not valid."                        # 37  -1307
  "A file error occurred."                               # 38  any other
}
