// The Qt 6 backend of the platform interfaces.
