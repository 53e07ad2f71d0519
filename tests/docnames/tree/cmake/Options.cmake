option(EXTRA_PARTS "Build more" OFF)
