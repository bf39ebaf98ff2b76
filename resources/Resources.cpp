// The resources are compiled into this library; this file gives it a home.
namespace zimble { int resourcesLinked = 1; }
