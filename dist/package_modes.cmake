# Run by CPack once it has installed the package's files into its staging folder: gives every
# folder and program u=rwx,go=rx and every other file u=rw,go=r, as chmod's X does.
execute_process(COMMAND chmod -R u=rwX,go=rX ${CPACK_TEMPORARY_INSTALL_DIRECTORY} COMMAND_ERROR_IS_FATAL ANY)
