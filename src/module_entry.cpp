// The module's shared library is assembled from the subsystem libraries; this file only
// gives the library target a source of its own.
