# How the browser build's program is linked: drovak.js + drovak.wasm + drovak.worker.js, started by
# web/index.html (web/loader.js), which fetches the asset package and mounts the save folder first.
set(drovak_web_js ${DROVAK_ROOT}/src/platform/web/js)
file(GLOB drovak_web_libraries CONFIGURE_DEPENDS ${drovak_web_js}/*.js)
target_link_options(drovak PRIVATE
  -sENVIRONMENT=web,worker
  -sMODULARIZE=1 -sEXPORT_NAME=createDrovak
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=96MB -sMAXIMUM_MEMORY=1GB
  -sTOTAL_STACK=1MB
  # Worker threads wait ready, so a thread starts at once and the game's first frame never waits.
  -sPTHREAD_POOL_SIZE=8
  -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
  -sFORCE_FILESYSTEM=1 -lidbfs.js -sFETCH=1
  -sEXIT_RUNTIME=0
  # Function names stay in the program, so a crash report's stack reads as code.
  --profiling-funcs
  -sEXPORTED_RUNTIME_METHODS=FS,ENV,IDBFS,callMain,addRunDependency,removeRunDependency
  -sEXPORTED_FUNCTIONS=_main,_malloc,_free
  -sINVOKE_RUN=0
  -sDISABLE_DEPRECATED_FIND_EVENT_TARGET_BEHAVIOR=1
)
foreach(library ${drovak_web_libraries})
  target_link_options(drovak PRIVATE "SHELL:--js-library ${library}")
endforeach()
set_target_properties(drovak PROPERTIES LINK_DEPENDS "${drovak_web_libraries}")
