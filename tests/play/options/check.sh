test -s image.png
