# Windows packages: lepravo-<version>-win64.exe, an installer that puts the
# program into Program Files with a Start-menu shortcut and an uninstaller,
# and lepravo-<version>-win64.zip, which holds the portable lepravo.exe alone.
# The installer is 64-bit code like the program: 64-bit Windows runs either,
# and Wine, which tests it here, only the 64-bit kind.
set(CPACK_GENERATOR NSIS ZIP)
set(CPACK_STRIP_FILES OFF) # lepravo.exe is linked stripped (src/app)
set(CPACK_PACKAGE_VENDOR "${LEPRAVO_VENDOR}")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/COPYING)
# The same folder and keys for every version, so that a newer one replaces
# the older.
set(CPACK_PACKAGE_INSTALL_DIRECTORY lepravo)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY lepravo)
# The ZIP's lepravo.exe sits at its top, in no folder.
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
# The NSIS commands below reach the script as written.
set(CPACK_VERBATIM_VARIABLES ON)

set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME lepravo)
set(CPACK_NSIS_DISPLAY_NAME lepravo)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON) # sharp text at any density, as the program
set(CPACK_NSIS_MUI_ICON ${LEPRAVO_ICON})
set(CPACK_NSIS_MUI_UNIICON ${LEPRAVO_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME lepravo.exe)
set(CPACK_NSIS_URL_INFO_ABOUT ${LEPRAVO_HOMEPAGE})
set(CPACK_NSIS_CONTACT "${LEPRAVO_MAINTAINER}")
set(CPACK_NSIS_COMPRESSOR "/SOLID lzma")
# An older version is uninstalled first (silently under /S).
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# The finish page offers to start the program.
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_MUI_FINISHPAGE_RUN lepravo.exe)

# The Start-menu shortcut, in the folder the user chose ($STARTMENU_FOLDER
# when installing, $MUI_TEMP when uninstalling), named lepravo.
set(CPACK_NSIS_CREATE_ICONS_EXTRA [[CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\lepravo.lnk" "$INSTDIR\lepravo.exe"]])
set(CPACK_NSIS_DELETE_ICONS_EXTRA [[Delete "$SMPROGRAMS\$MUI_TEMP\lepravo.lnk"]])

# The uninstaller removes the key Software\<vendor>\lepravo, where the
# installer keeps its folder, but would leave the vendor's key empty. Both go
# first; the Start-menu folder is then found under the uninstall key.
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS
  "DeleteRegKey SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\\${CPACK_PACKAGE_INSTALL_REGISTRY_KEY}\""
  "DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"")
list(JOIN CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "\n" CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS)
